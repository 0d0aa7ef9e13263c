// Getting the layer's pixels onto an SDL window: presenting them, copying them into its
// surface, and the window system's repaint requests that a present answers.
#pragma once

#include <SDL.h>

#include <span>

#include "platform/base/geometry.h"
#include "platform/gfx/image.h"

namespace platform {

// Copies the rectangles of the image (the whole client area) to the window's surface and
// brings them up to date on the screen.
void presentToWindow(SDL_Window* window, const Image& image, std::span<const Rect> rects);

// Copies `area` of the image (the whole client area) to the same place of the surface,
// which must be locked where SDL asks for it. False when SDL could not convert the pixels.
bool copyToSurface(const Image& image, Rect area, SDL_Surface& surface);

// Drops the window's pending Expose events: a present of the whole window has answered them.
void dropAnsweredExposes(SDL_Window* window);

}  // namespace platform
