#include "platform/testing/headless.h"

#include "platform/backend/event.h"
#include "platform/gui/form.h"
#include "platform/backends/headless/headless_backend.h"

namespace platform {

Headless::Headless(int scale) : Headless(std::make_unique<HeadlessBackend>(scale)) {}

Headless::Headless(std::unique_ptr<HeadlessBackend> backend) : backend_(*backend), app_(std::move(backend)) {}

Headless::~Headless() = default;

void Headless::press(Point screen, MouseButton button, Clicks clicks) {
    held_ = held_.with(heldFlag(button));
    mouse(MouseAction::Down, screen, button, clicks == Clicks::Double);
}

void Headless::move(Point screen) { mouse(MouseAction::Move, screen, MouseButton::None, false); }

void Headless::release(Point screen, MouseButton button) {
    held_ = held_.without(heldFlag(button));
    mouse(MouseAction::Up, screen, button, false);
}

void Headless::mouse(MouseAction action, Point screen, MouseButton button, bool isDouble) {
    Event event;
    event.type = action == MouseAction::Down ? EventType::MouseDown
                 : action == MouseAction::Up ? EventType::MouseUp
                                             : EventType::MouseMove;
    event.position = screen;
    event.button = button;
    event.shift = ShiftState(modifiers_.flags() | held_.flags());
    if (isDouble) event.shift = event.shift.with(ShiftState::Double);
    send(event);
}

void Headless::closeBox(Form& form) {
    Event event;
    event.type = EventType::CloseBox;
    event.window = form.windowHandle({});
    send(event);
}

void Headless::expose(Form& form) {
    Event event;
    event.type = EventType::Expose;
    event.window = form.windowHandle({});
    send(event);
}

void Headless::changeScale(int scale) {
    backend_.setPreferredScale(scale);
    Event event;
    event.type = EventType::ScaleChanged;
    send(event);
}

void Headless::send(const Event& event) {
    if (arrivingAt_) {
        backend_.arriveWhileWaiting(event, *arrivingAt_);
        return;
    }
    backend_.push(event);
    app_.processMessages();
}

void Headless::advance(Millis ms) {
    arrivingAt_.reset();
    app_.runFor(ms);
}

int Headless::takenWhileWaiting() const { return backend_.takenWhileWaiting(); }

void Headless::settle() { app_.processMessages(); }

Millis Headless::now() const { return backend_.manualClock().now(); }

void Headless::setFrame(FrameInsets frame) { backend_.setFrame(frame); }

void Headless::setScreen(Rect screen) { backend_.setScreen(screen); }

const std::vector<Rect>& Headless::lastPresent(const Form& form) const { return backend_.lastPresent(form.windowHandle({})); }

int Headless::presentCount(const Form& form) const { return backend_.presentCount(form.windowHandle({})); }

}  // namespace platform
