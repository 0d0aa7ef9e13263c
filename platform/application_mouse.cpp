// Mouse routing: which control receives a mouse event, in whose coordinates.
//
// Positions are turned into screen coordinates first, since the window an event arrives
// at is not always the one under the pointer (the window system may report a drag at the
// window with the keyboard focus). Then:
//
//   event                 captured control set        no capture
//   left press            to the captured control     to the topmost control under the
//                                                     pointer, which becomes captured
//   other press           to the captured control     to the control under the pointer
//   move                  to the captured control     to the control under the pointer
//   left release          to it, then capture ends    to the control under the pointer
//   other release         to the captured control     to the control under the pointer
//
// Coordinates are relative to the receiving control and never clamped.
#include "application.h"
#include "backend.h"
#include "control.h"
#include "form.h"

namespace platform {

void Application::dispatchMouse(const Event& event) {
    const Form* origin = formById(event.window);
    const Point screen = origin ? origin->clientOrigin() + event.position : event.position;

    if (captured_) {
        Control& target = *captured_;
        if (event.type == EventType::MouseUp && event.button == MouseButton::Left) endCapture();
        deliverMouse(target, event, screen);
        return;
    }
    Form* form = formAt(screen);
    if (!form) return;
    if (event.type == EventType::MouseDown) raise(*form);
    Control* control = form->controlAt(screen - form->clientOrigin());
    if (!control) return;
    if (event.type == EventType::MouseDown && event.button == MouseButton::Left) startCapture(*control);
    deliverMouse(*control, event, screen);
}

namespace {

// A move names the button held during it, the left one first; None with no button held.
MouseButton heldButton(ShiftState shift) {
    if (shift.has(ShiftState::Left)) return MouseButton::Left;
    if (shift.has(ShiftState::Right)) return MouseButton::Right;
    if (shift.has(ShiftState::Middle)) return MouseButton::Middle;
    return MouseButton::None;
}

}  // namespace

void Application::deliverMouse(Control& control, const Event& event, Point screen) {
    const Point at = screen - control.form().clientOrigin() - Point{control.left(), control.top()};
    switch (event.type) {
    case EventType::MouseDown: control.mouseDown(event.button, event.shift, at); break;
    case EventType::MouseMove: control.mouseMove(heldButton(event.shift), event.shift, at); break;
    case EventType::MouseUp: control.mouseUp(event.button, event.shift, at); break;
    default: break;
    }
}

void Application::startCapture(Control& control) {
    captured_ = &control;
    backend_->captureMouse(true);
}

void Application::endCapture() {
    captured_ = nullptr;
    backend_->captureMouse(false);
}

void Application::forgetControl(Control& control) {
    if (captured_ == &control) endCapture();
}

}  // namespace platform
