// Faces drawn with SDL_ttf. Private to the desktop's font engine and its tests.
#pragma once

#include <memory>
#include <string_view>

#include "platform/gfx/font.h"
#include "platform/fonts/desktop/face_choice.h"

namespace platform {

// The chosen face at `pixelHeight` pixels to the em; null when SDL_ttf cannot open it.
std::shared_ptr<const Font> openTtfFont(const FaceChoice& choice, int pixelHeight);

}  // namespace platform
