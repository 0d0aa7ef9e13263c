// Faces drawn with SDL_ttf, and the blank stand-in used when there is no face.
// Private to the font code; tests reach providesAllGlyphs through it too.
#pragma once

#include <memory>
#include <string_view>

#include "font.h"
#include "font_lookup.h"

namespace platform {

// The chosen face at `pixelHeight` pixels to the em; null when SDL_ttf cannot open it.
std::shared_ptr<const Font> openTtfFont(const FaceChoice& choice, int pixelHeight);

// Draws nothing, but measures text roughly as a Japanese face would, so layouts hold.
std::shared_ptr<const Font> makeBlankFont(int pixelHeight);

// Whether the face itself has a glyph for every character (no box or empty
// stand-in); always false for the blank font.
bool providesAllGlyphs(const Font& font, std::string_view utf8);

}  // namespace platform
