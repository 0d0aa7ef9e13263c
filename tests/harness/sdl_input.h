// Input for a program over SDL with no pointer of its own: events pushed on SDL's queue,
// as SDL queues what it reads from the window system, for the window found by its title.
// The tests and the benchmarks that run the layer over SDL share these.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/base/geometry.h"

namespace harness {

// The id of the SDL window with that title (UTF-8); 0 when there is none.
Uint32 SdlWindowTitled(const std::string& title);

// A press (SDL_MOUSEBUTTONDOWN) or release (SDL_MOUSEBUTTONUP) of the left button at a
// point of the window, in its own pixels.
void PushLeftButton(Uint32 window, Uint32 type, platform::Point at);
// A move to a point of the window with the left button held, as in a drag.
void PushDragMotion(Uint32 window, platform::Point at);
// The window's close box.
void PushCloseBox(Uint32 window);

}  // namespace harness
