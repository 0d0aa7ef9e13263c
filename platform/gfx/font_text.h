// UTF-8 text as code points, as the fonts read it: a face's coverage, a line's width
// character by character.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Malformed bytes become U+FFFD, so a bad string still asks for a visible glyph.
std::u32string decodeUtf8(std::string_view utf8);

}  // namespace platform
