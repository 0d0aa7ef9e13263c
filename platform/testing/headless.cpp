/*
 * Turns simulated input and window-system changes into events for the application's own loop. Most
 * go through send(), which queues the event and has it processed before returning, or, while an
 * arrival time is set, leaves it with the backend for the loop's sleep. Held buttons and modifiers
 * are kept between calls, so each mouse event carries the state built up so far.
 */
#include "platform/testing/headless.h"

#include "platform/backend/event.h"
#include "platform/gui/form.h"
#include "platform/backends/headless/headless_backend.h"

namespace platform {

Headless::Headless(int scale) : Headless(std::make_unique<HeadlessBackend>(scale)) {}

// backend_ must be bound before the pointer is moved into app_. Members initialise in the order
// the class declares them, so backend_ has to stay declared first.
Headless::Headless(std::unique_ptr<HeadlessBackend> backend) : backend_(*backend), app_(std::move(backend)) {}

Headless::~Headless() = default;

void Headless::press(Point screen, MouseButton button, Clicks clicks) {
    // Updated before the event is made, so a press reports its own button as held; release()
    // likewise drops the button first, and its event no longer shows it.
    held_ = held_.with(heldFlag(button));
    mouse(MouseAction::Down, screen, button, clicks == Clicks::Double);
}

void Headless::move(Point screen) { mouse(MouseAction::Move, screen, MouseButton::None, false); }

void Headless::release(Point screen, MouseButton button) {
    held_ = held_.without(heldFlag(button));
    mouse(MouseAction::Up, screen, button, false);
}

void Headless::mouse(MouseAction action, Point screen, MouseButton button, bool isDouble) {
    const EventType type = action == MouseAction::Down ? EventType::MouseDown
                           : action == MouseAction::Up ? EventType::MouseUp
                                                       : EventType::MouseMove;
    ShiftState shift(modifiers_.flags() | held_.flags());
    if (isDouble) shift = shift.with(ShiftState::Double);
    send(makeMouseEvent(type, screen, button, shift));
}

void Headless::closeBox(Form& form) { send(makeWindowEvent(EventType::CloseBox, form.windowHandle({}))); }

void Headless::expose(Form& form) { send(makeWindowEvent(EventType::Expose, form.windowHandle({}))); }

void Headless::changeScale(int scale) {
    backend_.setPreferredScale(scale);
    send(makeWindowEvent(EventType::ScaleChanged));
}

void Headless::loseCapture() { send(makeWindowEvent(EventType::CaptureLost)); }

void Headless::moveToDensity(Form& form, int scale, Rect client, std::vector<Rect> further) {
    backend_.setPreferredScale(scale);
    Event event;
    event.window = form.windowHandle({});
    event.frame = backend_.frame();
    event.type = EventType::ScaleChanged;
    event.client = client;
    backend_.push(event);
    // The arrival itself is also reported as a move, ahead of the others: two further areas make
    // one ScaleChanged and three FrameChanged events.
    further.insert(further.begin(), client);
    event.type = EventType::FrameChanged;
    for (const Rect& moved : further) {
        event.client = moved;
        backend_.push(event);
    }
    // Runs only once everything is queued, so the scale change is met with the later moves already
    // waiting; send() would process the events one at a time.
    app_.processMessages();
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
    // Cleared before the loop runs, so events sent from here on are queued and handled at once
    // again.
    arrivingAt_.reset();
    app_.runFor(ms);
}

int Headless::takenWhileWaiting() const { return backend_.takenWhileWaiting(); }

void Headless::settle() { app_.processMessages(); }

Millis Headless::now() const { return backend_.manualClock().now(); }

void Headless::setFrame(FrameInsets frame) { backend_.setFrame(frame); }

void Headless::reframe(Form& form, FrameInsets frame) {
    Event event;
    event.type = EventType::FrameChanged;
    event.window = form.windowHandle({});
    const int scale = form.scale();
    // Scales layout units to screen pixels, then steps inside the frame: left 10 at scale 2 is 20,
    // and a left frame of 4 puts the client area at 24.
    event.client = {form.left() * scale + frame.left, form.top() * scale + frame.top, form.clientWidth() * scale,
                    form.clientHeight() * scale};
    event.frame = frame;
    send(event);
}

void Headless::setScreen(Rect screen) { backend_.setScreen(screen); }

Rect Headless::windowClientRect(const Form& form) const { return backend_.clientRect(form.windowHandle({})); }

void Headless::setScreens(std::vector<Rect> screens) { backend_.setScreens(std::move(screens)); }

const std::vector<Rect>& Headless::lastPresent(const Form& form) const { return backend_.lastPresent(form.windowHandle({})); }

int Headless::presentCount(const Form& form) const { return backend_.presentCount(form.windowHandle({})); }

}  // namespace platform
