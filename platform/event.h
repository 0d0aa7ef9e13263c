// What a backend reports to the application: the few kinds of window-system event the
// layer acts on, already stripped of anything backend-specific.
#pragma once

#include "form.h"
#include "geometry.h"
#include "mouse.h"

namespace platform {

enum class EventType {
    MouseDown,
    MouseMove,
    MouseUp,
    CloseBox,      // the user asked to close the window
    Expose,        // part of the window was uncovered; no rectangle is known
    FrameChanged,  // the window was moved or its frame became known
    Quit,          // the session is ending
};

struct Event {
    EventType type = EventType::MouseMove;
    int window = -1;    // the backend's handle of the window it arrived at, -1 if none
    // Mouse events: relative to that window's client area, unclamped; the window may
    // be any of ours (SDL reports captured moves at the focused window).
    // FrameChanged: the client area's screen position.
    Point position;
    MouseButton button = MouseButton::None;
    int clicks = 1;     // 2 on the second press of a double click
    ShiftState shift;   // modifiers and held buttons
    FrameInsets frame;  // FrameChanged only
};

}  // namespace platform
