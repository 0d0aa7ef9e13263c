// The stand-in every font engine gives when no face can show a text.
#pragma once

#include <memory>

#include "platform/gfx/font.h"

namespace platform {

// Draws nothing, but measures text roughly as a Japanese face would, so layouts hold.
std::shared_ptr<const Font> makeBlankFont(int pixelHeight);

}  // namespace platform
