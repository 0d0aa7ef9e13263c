// Mouse messages as the layer's events: which message is which button and action, and
// the modifiers and held buttons that come with it. No window is touched here.
#pragma once

#include <windows.h>

#include <optional>

#include "platform/backend/event.h"

namespace platform::win32 {

// The event for a mouse message at `screen`, or nothing for a message that is not one of
// the three buttons' or a move. `altHeld`: mouse messages do not carry the Alt key.
std::optional<Event> mouseEvent(UINT message, WPARAM wParam, Point screen, bool altHeld);

}  // namespace platform::win32
