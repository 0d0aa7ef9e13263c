/*
 * Runs the program's event loop over a backend that is either SDL or headless. Events from the
 * backend go through dispatch to a form or to the mouse routing, then due timers fire, then
 * invalid forms repaint. Forms and timers are held as plain pointers that the application does not
 * own, so they must be removed before they die. forms_ keeps creation order and decides the main
 * form, while zOrder_ holds the shown forms from bottom to top and decides which one the pointer
 * hits.
 */
#include "application.h"

#include <algorithm>

#include "backend.h"
#include "control.h"
#include "form.h"
#include "headless.h"
#include "headless_backend.h"
#include "timer.h"

namespace platform {

Application::Application(Display display) {
    if (display == Display::Sdl) {
        backend_ = makeSdlBackend();
        return;
    }
    auto backend = std::make_unique<HeadlessBackend>();
    // Headless gets the backend by reference before ownership moves to backend_; moving the
    // unique_ptr leaves the object at the same address.
    headless_ = std::make_unique<Headless>(*this, *backend);
    backend_ = std::move(backend);
}

// Defined here because the header only forward-declares Backend and Headless, and unique_ptr needs
// the full types to delete them.
Application::~Application() = default;

void Application::setTitle(std::string utf8) {
    title_ = std::move(utf8);
    backend_->setApplicationName(title_);
}

void Application::setWindowClass(const std::string& windowClass) { backend_->setWindowClass(windowClass); }

const Clock& Application::clock() const { return backend_->clock(); }

void Application::addForm(Form& form) { forms_.push_back(&form); }

void Application::removeForm(Form& form) {
    // Erasing keeps the order of the rest, so if the main form goes, the next oldest becomes
    // mainForm().
    std::erase(forms_, &form);
    std::erase(zOrder_, &form);
}

void Application::addTimer(Timer& timer) { timers_.push_back(&timer); }
void Application::removeTimer(Timer& timer) { std::erase(timers_, &timer); }

void Application::formVisibilityChanged(Form& form) {
    if (form.visible()) {
        raise(form);
        return;
    }
    std::erase(zOrder_, &form);
    // A hidden form must not keep the mouse, or later presses would still go to its control.
    if (captured_ && &captured_->form() == &form) endCapture();
}

void Application::raise(Form& form) {
    // Taking the form out first keeps it in the list once. With A owning B, raising A turns [A, B,
    // C] into [C, A, B], as the loop below raises B after A.
    std::erase(zOrder_, &form);
    zOrder_.push_back(&form);
    // Owned forms stay above their owner, as the window manager keeps transient windows.
    for (Form* other : forms_)
        if (other->owner() == &form && other->visible()) raise(*other);
}

Form* Application::formById(int window) const {
    for (Form* form : forms_)
        if (form->id_ == window) return form;
    return nullptr;
}

Form* Application::formAt(Point screen) const {
    // Walks from the back, where the topmost form is, so overlapping forms resolve to the upper
    // one.
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        const Point origin = (*it)->clientOrigin();
        if (Rect{origin.x, origin.y, (*it)->clientWidth(), (*it)->clientHeight()}.contains(screen)) return *it;
    }
    return nullptr;
}

void Application::dispatch(const Event& event) {
    // Null when no form has this window's id; the form cases below then do nothing, and
    // dispatchMouse does its own lookup.
    Form* form = formById(event.window);
    switch (event.type) {
    case EventType::MouseDown:
    case EventType::MouseMove:
    case EventType::MouseUp: dispatchMouse(event); break;
    case EventType::CloseBox:
        if (form) closeBox(*form);
        break;
    case EventType::Expose:
        if (form) form->invalidate();
        break;
    case EventType::FrameChanged:
        if (form) form->frameChanged(event.client, event.frame);
        break;
    case EventType::Quit: terminate(); break;
    }
}

void Application::closeBox(Form& form) {
    form.hide();
    // Closing another form just hides it; closing the main form also ends run().
    if (&form == mainForm()) terminate();
}

void Application::fireDueTimers() {
    // One reading serves the whole round, so the timers are judged against the same moment. Those
    // added by a handler wait for the next round.
    const Millis now = clock().now();
    // A handler may create or destroy timers: walk a copy, skipping the ones gone since.
    const std::vector<Timer*> snapshot = timers_;
    for (Timer* timer : snapshot)
        if (std::find(timers_.begin(), timers_.end(), timer) != timers_.end()) timer->fireIfDue(now);
}

Millis Application::nextTimeout() const {
    Millis earliest = -1;
    for (const Timer* timer : timers_) {
        if (!timer->enabled() || timer->interval() <= 0) continue;
        if (earliest < 0 || timer->due() < earliest) earliest = timer->due();
    }
    // An overdue timer gives 0, not a negative number, since -1 means that none is enabled: due
    // 1200 at time 1000 gives 200, due 900 gives 0.
    return earliest < 0 ? -1 : std::max<Millis>(earliest - clock().now(), 0);
}

void Application::paintAll() {
    for (Form* form : forms_) form->paintInvalid();
}

void Application::processMessages() {
    while (auto event = backend_->waitEvent(0)) dispatch(*event);
    fireDueTimers();
    paintAll();
}

void Application::run() {
    if (Form* main = mainForm()) main->show();
    while (!terminated_) {
        // Painting comes before the wait, so changes made by the last events and ticks are on
        // screen while the loop blocks.
        paintAll();
        const Millis timeout = nextTimeout();
        // With no display and nothing due ever again, nothing could end the loop.
        if (headless_ && timeout < 0) break;
        if (auto event = backend_->waitEvent(timeout)) {
            dispatch(*event);
            while (!terminated_ && (event = backend_->waitEvent(0))) dispatch(*event);
        }
        // Waiting events are drained first, so timer handlers see the state after the input; once
        // terminated, no further ticks fire.
        if (!terminated_) fireDueTimers();
    }
    paintAll();
}

}  // namespace platform
