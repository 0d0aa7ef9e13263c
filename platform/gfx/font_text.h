// UTF-8 text as code points, as the fonts read it (a face's coverage, a line's width
// character by character), and as UTF-16, the wide strings of Win32's text and window
// calls. Private to the layer.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Malformed bytes become U+FFFD, so a bad string still asks for a visible glyph.
std::u32string decodeUtf8(std::string_view utf8);

// The same code points as UTF-16, past U+FFFF as surrogate pairs. In units of `Char`:
// char16_t, or wchar_t where that is 16 bits (Windows).
template <typename Char = char16_t>
std::basic_string<Char> encodeUtf16(std::string_view utf8) {
    static_assert(sizeof(Char) == 2, "UTF-16 is written in 16-bit units");
    std::basic_string<Char> out;
    out.reserve(utf8.size());
    for (const char32_t cp : decodeUtf8(utf8)) {
        if (cp < 0x10000) {
            out.push_back(static_cast<Char>(cp));
            continue;
        }
        out.push_back(static_cast<Char>(0xD800 + ((cp - 0x10000) >> 10)));
        out.push_back(static_cast<Char>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    }
    return out;
}

}  // namespace platform
