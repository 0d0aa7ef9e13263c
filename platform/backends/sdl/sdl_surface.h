// Getting the layer's pixels onto an SDL window.
#pragma once

#include <SDL.h>

#include <span>

#include "platform/base/geometry.h"
#include "platform/gfx/image.h"

namespace platform {

// Copies the rectangles of the image (the whole client area) to the window's surface and
// brings them up to date on the screen.
void presentToWindow(SDL_Window* window, const Image& image, std::span<const Rect> rects);

}  // namespace platform
