/*
 * Hands the whole conversion to encodeUtf16, with wchar_t as the code unit.
 */
#include "platform/backends/win32/win32_text.h"

#include "platform/gfx/font_text.h"

namespace platform::win32 {

std::wstring wide(std::string_view utf8) { return encodeUtf16<wchar_t>(utf8); }

}  // namespace platform::win32
