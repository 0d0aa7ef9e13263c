// Mouse routing: which control receives a mouse event, in whose coordinates.
//
// Every backend reports the pointer on the screen, since the window an event arrives at
// is not always the one under the pointer (the window system may report a drag at the
// window with the keyboard focus). It is turned into layout pixels of the receiving
// form's client area, rounding down, before any control sees it. Then:
//
//   event                 captured control set        no capture
//   left press            to the captured control     to the topmost control under the
//                                                     pointer, which becomes captured
//   other press           to the captured control     to the control under the pointer
//   move                  to the captured control     to the control under the pointer
//   left release          to it, then capture ends    to the control under the pointer
//   other release         to the captured control     to the control under the pointer
//   capture lost          a left-held move and a left     nothing
//                         release far outside every
//                         window, then capture ends
//
// Coordinates are relative to the receiving control and never clamped.
#include "platform/gui/application.h"
#include "platform/backend/backend.h"
#include "platform/gui/control.h"
#include "platform/gui/form.h"

namespace platform {

void Application::dispatchMouse(const Event& event) {
    const Point screen = event.position;
    if (captured_) {
        Control& target = *captured_;
        if (event.type == EventType::MouseUp && event.button == MouseButton::Left) endCapture();
        deliverMouse(target, event, screen);
        return;
    }
    Form* form = formAt(screen);
    if (!form) return;
    if (event.type == EventType::MouseDown) raise(*form);
    Control* control = form->controlAt(form->clientPoint(screen));
    if (!control) return;
    if (event.type == EventType::MouseDown && event.button == MouseButton::Left) startCapture(*control);
    deliverMouse(*control, event, screen);
}

namespace {

// Where a drag the window system took away ends: so far outside every window that
// whatever was dragged goes home.
constexpr Point kLostDragPoint{-1000000, -1000000};

// A move names the button held during it, the left one first; None with no button held.
MouseButton heldButton(ShiftState shift) {
    for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
        if (shift.has(heldFlag(button))) return button;
    return MouseButton::None;
}

MouseAction actionOf(EventType type) {
    return type == EventType::MouseDown ? MouseAction::Down : type == EventType::MouseUp ? MouseAction::Up : MouseAction::Move;
}

}  // namespace

void Application::deliverMouse(Control& control, const Event& event, Point screen) {
    const Point at = control.form().clientPoint(screen) - Point{control.left(), control.top()};
    const MouseAction action = actionOf(event.type);
    const MouseButton button = action == MouseAction::Move ? heldButton(event.shift) : event.button;
    control.receiveMouse(action, button, event.shift, at, {});
}

// As if the hand had carried the drag far away and let go there: the captured control
// sees the end it would see of any other drag. Only a left press captures.
void Application::captureLost() {
    if (!captured_) return;
    dispatchMouse(makeMouseEvent(EventType::MouseMove, kLostDragPoint, MouseButton::None, ShiftState(ShiftState::Left)));
    dispatchMouse(makeMouseEvent(EventType::MouseUp, kLostDragPoint, MouseButton::Left, ShiftState()));
}

void Application::startCapture(Control& control) {
    captured_ = &control;
    backend_->captureMouse(true);
}

void Application::endCapture() {
    captured_ = nullptr;
    backend_->captureMouse(false);
}

void Application::controlDestroyed(Control& control, LayerKey) {
    if (captured_ == &control) endCapture();
}

}  // namespace platform
