// The stand-in the layer gives where no face can show a text (font_resolver.h).
#pragma once

#include <memory>

#include "platform/gfx/font.h"

namespace platform {

// Draws nothing, but measures text roughly as a Japanese face would, so layouts hold.
std::shared_ptr<const Font> makeBlankFont(int pixelHeight);

}  // namespace platform
