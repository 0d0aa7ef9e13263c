#include "platform/backends/win32/win32_mouse.h"

namespace platform::win32 {

namespace {

struct MouseMessage {
    UINT message;
    EventType type;
    MouseButton button;
    bool isDouble;
};

// Double clicks arrive in place of the second press (the window class asks for them).
constexpr MouseMessage kMessages[] = {
    {WM_MOUSEMOVE, EventType::MouseMove, MouseButton::None, false},
    {WM_LBUTTONDOWN, EventType::MouseDown, MouseButton::Left, false},
    {WM_LBUTTONDBLCLK, EventType::MouseDown, MouseButton::Left, true},
    {WM_LBUTTONUP, EventType::MouseUp, MouseButton::Left, false},
    {WM_RBUTTONDOWN, EventType::MouseDown, MouseButton::Right, false},
    {WM_RBUTTONDBLCLK, EventType::MouseDown, MouseButton::Right, true},
    {WM_RBUTTONUP, EventType::MouseUp, MouseButton::Right, false},
    {WM_MBUTTONDOWN, EventType::MouseDown, MouseButton::Middle, false},
    {WM_MBUTTONDBLCLK, EventType::MouseDown, MouseButton::Middle, true},
    {WM_MBUTTONUP, EventType::MouseUp, MouseButton::Middle, false},
};

struct KeyFlag {
    WPARAM key;
    ShiftState::Flag flag;
};

// wParam holds the buttons as they are after the message: a press's own button is held,
// a release's is not, as the layer has it.
constexpr KeyFlag kKeyFlags[] = {
    {MK_SHIFT, ShiftState::Shift},  {MK_CONTROL, ShiftState::Ctrl},   {MK_LBUTTON, ShiftState::Left},
    {MK_RBUTTON, ShiftState::Right}, {MK_MBUTTON, ShiftState::Middle},
};

ShiftState shiftOf(WPARAM wParam, bool altHeld, bool isDouble) {
    unsigned flags = 0;
    for (const KeyFlag& key : kKeyFlags)
        if (wParam & key.key) flags |= key.flag;
    if (altHeld) flags |= ShiftState::Alt;
    if (isDouble) flags |= ShiftState::Double;
    return ShiftState(flags);
}

}  // namespace

std::optional<Event> mouseEvent(UINT message, WPARAM wParam, Point screen, bool altHeld) {
    for (const MouseMessage& known : kMessages) {
        if (known.message != message) continue;
        Event event;
        event.type = known.type;
        event.position = screen;
        event.button = known.button;
        event.shift = shiftOf(wParam, altHeld, known.isDouble);
        return event;
    }
    return std::nullopt;
}

}  // namespace platform::win32
