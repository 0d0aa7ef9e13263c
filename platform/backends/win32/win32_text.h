// Between the layer's UTF-8 and the wide strings every Win32 call takes.
#pragma once

#include <string>
#include <string_view>

namespace platform::win32 {

std::wstring wide(std::string_view utf8);
std::string utf8(std::wstring_view wide);

}  // namespace platform::win32
