// UTF-8 text as code points, for coverage checks on both the fontconfig and the
// SDL_ttf side. Private to the font code.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Malformed bytes become U+FFFD, so a bad string still asks for a visible glyph.
std::u32string decodeUtf8(std::string_view utf8);

}  // namespace platform
