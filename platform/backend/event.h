// What a backend reports to the application: the few kinds of window-system event the
// layer acts on, already stripped of anything backend-specific.
#pragma once

#include "platform/base/frame.h"
#include "platform/base/geometry.h"
#include "platform/base/mouse.h"

namespace platform {

enum class EventType {
    MouseDown,
    MouseMove,
    MouseUp,
    CloseBox,      // the user asked to close the window
    Expose,        // part of the window was uncovered; no rectangle is known
    FrameChanged,  // the window was moved or its frame became known
    ScaleChanged,  // the screen asks for another scale (preferredScale()): a page turned
                   // or zoomed, a window moved to a screen of another density
    CaptureLost,   // the window system took the mouse capture away during a drag (another
                   // window took it, the browser cancelled the pointer)
    Quit,          // the session is ending
};

struct Event {
    EventType type = EventType::MouseMove;
    // Window events: the backend's handle of the window. Mouse events name no window:
    // the application finds the window from the position.
    int window = -1;
    // Mouse events: the pointer on the screen, unclamped, whichever window the window
    // system reported it at.
    Point position;
    MouseButton button = MouseButton::None;  // None for moves
    ShiftState shift;   // modifiers, held buttons and the double-click mark
    Rect client;        // FrameChanged: the client area on the screen
    FrameInsets frame;  // FrameChanged: the window manager's frame around it
};

// An event of a window, or of none (-1) for those that name no window.
constexpr Event makeWindowEvent(EventType type, int window = -1) {
    Event event;
    event.type = type;
    event.window = window;
    return event;
}

// A press, move or release of the mouse at a point on the screen.
constexpr Event makeMouseEvent(EventType type, Point screen, MouseButton button, ShiftState shift) {
    Event event;
    event.type = type;
    event.position = screen;
    event.button = button;
    event.shift = shift;
    return event;
}

}  // namespace platform
