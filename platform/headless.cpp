#include "headless.h"

#include "application.h"
#include "headless_backend.h"
#include "timer.h"

namespace platform {

namespace {

unsigned buttonFlag(MouseButton button) {
    switch (button) {
    case MouseButton::Left: return ShiftState::Left;
    case MouseButton::Right: return ShiftState::Right;
    case MouseButton::Middle: return ShiftState::Middle;
    case MouseButton::None: break;
    }
    return 0;
}

}  // namespace

Headless::Headless(Application& app, HeadlessBackend& backend) : app_(app), backend_(backend) {}

void Headless::press(Point screen, MouseButton button, Clicks clicks) {
    held_ |= buttonFlag(button);
    mouse(EventType::MouseDown, screen, button, static_cast<int>(clicks));
}

void Headless::move(Point screen) { mouse(EventType::MouseMove, screen, MouseButton::None, 1); }

void Headless::release(Point screen, MouseButton button) {
    held_ &= ~buttonFlag(button);
    mouse(EventType::MouseUp, screen, button, 1);
}

// Reported the way SDL reports it: relative to the focused form if there is one, else to
// the form under the pointer, else to the screen.
void Headless::mouse(EventType type, Point screen, MouseButton button, int clicks) {
    Event event;
    event.type = type;
    event.button = button;
    event.clicks = clicks;
    unsigned shift = modifiers_.flags() | held_;
    if (type == EventType::MouseDown && clicks >= 2) shift |= ShiftState::Double;
    event.shift = ShiftState(shift);
    const Form* to = focus_ && focus_->visible() ? focus_ : app_.formAt(screen);
    event.window = to ? to->id_ : -1;
    event.position = to ? screen - to->clientOrigin() : screen;
    app_.dispatch(event);
    settle();
}

void Headless::closeBox(Form& form) {
    app_.closeBox(form);
    settle();
}

void Headless::expose(Form& form) {
    Event event;
    event.type = EventType::Expose;
    event.window = form.id_;
    app_.dispatch(event);
    settle();
}

void Headless::advance(Millis ms) {
    // The real loop paints whenever its queue has drained: before any time passes, and
    // after every tick. So lines a tick draws survive until something repaints over them.
    settle();
    ManualClock& clock = backend_.manualClock();
    const Millis end = clock.now() + ms;
    for (Millis wait = app_.nextTimeout(); wait >= 0 && clock.now() + wait <= end && !app_.terminated();
         wait = app_.nextTimeout()) {
        clock.advance(wait);
        app_.fireDueTimers();
        settle();
    }
    clock.advance(end - clock.now());
}

void Headless::settle() { app_.paintAll(); }

Millis Headless::now() const { return backend_.manualClock().now(); }

void Headless::setFrame(FrameInsets frame) { backend_.setFrame(frame); }

}  // namespace platform
