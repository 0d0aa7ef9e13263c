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
    // Mouse events: relative to that window's client area (to the screen when the window
    // is -1), unclamped; the window may be any of ours, not necessarily the one under
    // the pointer (SDL reports captured moves at the focused window).
    Point position;
    MouseButton button = MouseButton::None;
    int clicks = 1;     // 2 on the second press of a double click
    ShiftState shift;   // modifiers and held buttons
    Rect client;        // FrameChanged: the client area on the screen
    FrameInsets frame;  // FrameChanged: the window manager's frame around it
};

}  // namespace platform
