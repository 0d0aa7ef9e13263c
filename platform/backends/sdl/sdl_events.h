// Turns SDL's events into the layer's own, with mouse positions on the screen.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/backend/event.h"

namespace platform {

class EventTranslator {
public:
    // Nothing for the events the layer does not act on.
    std::optional<Event> translate(const SDL_Event& event);

private:
    std::optional<Event> mouseButton(const SDL_MouseButtonEvent& event);
    std::optional<Event> mouseMotion(const SDL_MouseMotionEvent& event);
    std::optional<Event> window(const SDL_WindowEvent& event);
    Point screenPosition(Uint32 windowId, int x, int y) const;
    ShiftState shift(int clicks) const;

    unsigned held_ = 0;  // ShiftState button flags, from the presses and releases seen
};

}  // namespace platform
