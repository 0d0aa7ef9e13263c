// The layer's UTF-8 as the wide strings every Win32 call takes.
#pragma once

#include <string>
#include <string_view>

namespace platform::win32 {

std::wstring wide(std::string_view utf8);

}  // namespace platform::win32
