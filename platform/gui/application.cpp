#include "platform/gui/application.h"

#include <algorithm>

#include "platform/backend/backend.h"
#include "platform/gui/control.h"
#include "platform/gui/form.h"
#include "platform/base/messages.h"
#include "platform/gui/timer.h"

namespace platform {

Application::Application(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
    backend_->setWaitHandler(this);
}

Application::~Application() { backend_->setWaitHandler(nullptr); }

void Application::setTitle(std::string utf8) {
    backend_->setApplicationName(utf8);
    setProgramName(std::move(utf8));
}

void Application::setWindowClass(const std::string& windowClass) {
    windowClass_ = windowClass;
    backend_->setWindowClass(windowClass);
}

bool Application::becomeOnlyInstance() {
    if (backend_->claimInstance(windowClass_)) return true;
    backend_->activateOtherInstance(windowClass_);
    return false;
}

const Clock& Application::clock() const { return backend_->clock(); }

void Application::formCreated(Form& form, LayerKey) { forms_.push_back(&form); }

void Application::formDestroyed(Form& form, LayerKey) {
    std::erase(forms_, &form);
    std::erase(zOrder_, &form);
}

void Application::timerCreated(Timer& timer, LayerKey) { timers_.push_back(&timer); }
void Application::timerDestroyed(Timer& timer, LayerKey) { std::erase(timers_, &timer); }

void Application::formShownOrHidden(Form& form, LayerKey) {
    if (form.visible()) {
        raise(form);
        return;
    }
    std::erase(zOrder_, &form);
    if (captured_ && &captured_->form() == &form) endCapture();
}

void Application::raise(Form& form) {
    std::erase(zOrder_, &form);
    zOrder_.push_back(&form);
    // Owned forms stay above their owner, as the window manager keeps transient windows.
    for (Form* other : forms_)
        if (other->owner() == &form && other->visible()) raise(*other);
}

Form* Application::formByHandle(int window) const {
    for (Form* form : forms_)
        if (form->windowHandle({}) == window) return form;
    return nullptr;
}

Form* Application::formAt(Point screen) const {
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it)
        if ((*it)->screenClientRect().contains(screen)) return *it;
    return nullptr;
}

void Application::settleScale(LayerKey) {
    if (scaleSettled_) return;
    scaleSettled_ = true;
    setScale(fittingScale());
}

// The display's scale, or the largest below it at which every form, hidden ones too,
// still lies wholly on a screen: each on the one that holds it, so that a board moved to
// a projector is judged there, and the windows left on the first screen there.
int Application::fittingScale(const Event* moved) const {
    int scale = std::max(backend_->preferredScale(), 1);
    while (scale > 1 && !fitsOnScreen(scale, moved)) --scale;
    return scale;
}

// A window the window system moved keeps the corner it was moved to, at any scale.
bool Application::fitsOnScreen(int scale, const Event* moved) const {
    return std::all_of(forms_.begin(), forms_.end(), [&](const Form* form) {
        Rect outer{form->left() * scale, form->top() * scale, form->width() * scale, form->height() * scale};
        if (moved && form->windowHandle({}) == moved->window)
            outer = {moved->client.x - moved->frame.left, moved->client.y - moved->frame.top, outer.width, outer.height};
        const Rect screen = backend_->screenAreaAround(outer);
        return screen.empty() || intersection(outer, screen) == outer;
    });
}

void Application::setScale(int scale) {
    scale_ = scale;
    backend_->setScale(scale);
    for (Form* form : forms_) form->setScale(scale);
}

// The display asks for another scale. Where it is because the window system moved a
// window to a monitor of another density, that window is already where it was taken, at
// its size there: it stays, and the others follow the scale.
void Application::rescale(const Event& event) {
    Form* moved = event.client.empty() ? nullptr : formByHandle(event.window);
    if (!moved) {
        setScale(fittingScale());
        return;
    }
    scale_ = fittingScale(&event);
    backend_->setScale(scale_);
    for (Form* form : forms_) {
        if (form == moved) form->movedToScale(scale_, event.client, event.frame, {});
        else form->setScale(scale_);
    }
}

void Application::settleOwedSizes() {
    for (Form* form : forms_) form->settleOwedSize({});
}

void Application::dispatch(const Event& event) {
    switch (event.type) {
    case EventType::MouseDown:
    case EventType::MouseMove:
    case EventType::MouseUp: dispatchMouse(event); return;
    case EventType::CaptureLost: captureLost(); return;
    case EventType::Quit: terminate(); return;
    // Before the first form is shown there is nothing to change: it settles then.
    case EventType::ScaleChanged:
        if (scaleSettled_) rescale(event);
        return;
    default: break;
    }
    Form* form = formByHandle(event.window);
    if (!form) return;
    switch (event.type) {
    case EventType::CloseBox: closeRequested(*form, {}); break;
    case EventType::Expose: form->exposed({}); break;
    case EventType::FrameChanged: form->frameChanged(event.client, event.frame, {}); break;
    default: break;
    }
}

void Application::closeRequested(Form& form, LayerKey) {
    form.hide();
    if (&form == mainForm()) terminate();
}

void Application::fireDueTimers() {
    const Millis now = clock().now();
    // Most calls find none due (each pointer move of a drag makes one): no copy then.
    const Millis due = earliestDue();
    if (due < 0 || due > now) return;
    // A handler may create or destroy timers: walk a copy, skipping the ones gone since.
    const std::vector<Timer*> snapshot = timers_;
    for (Timer* timer : snapshot)
        if (std::find(timers_.begin(), timers_.end(), timer) != timers_.end()) timer->fireIfDue(now, {});
}

Millis Application::earliestDue() const {
    Millis earliest = -1;
    for (const Timer* timer : timers_) {
        if (!timer->enabled() || timer->interval() <= 0) continue;
        if (earliest < 0 || timer->due() < earliest) earliest = timer->due();
    }
    return earliest;
}

Millis Application::nextTimeout() const {
    const Millis earliest = earliestDue();
    return earliest < 0 ? -1 : std::max<Millis>(earliest - clock().now(), 0);
}

void Application::paintAll() {
    for (Form* form : forms_) form->paintInvalid();
}

void Application::processMessages() {
    while (auto event = backend_->waitEvent(0)) dispatch(*event);
    settleOwedSizes();
    fireDueTimers();
    paintAll();
}

void Application::run() {
    if (Form* main = mainForm()) main->show();
    loop(nullptr);
}

void Application::runFor(Millis ms) {
    const Millis end = clock().now() + ms;
    loop(&end);
}

// Paints whenever the queue has drained, then sleeps until the next event, the next
// timer or the end, whichever comes first.
void Application::loop(const Millis* end) {
    while (!terminated_) {
        paintAll();
        Millis timeout = nextTimeout();
        if (end) {
            const Millis left = *end - clock().now();
            if (left <= 0) break;
            timeout = timeout < 0 ? left : std::min(timeout, left);
        } else if (timeout < 0 && !backend_->eventsCanArrive()) {
            break;  // nothing could ever end the wait
        }
        waiting_ = timeout != 0;
        auto event = backend_->waitEvent(timeout);
        waiting_ = false;
        if (event) {
            dispatch(*event);
            while (!terminated_ && (event = backend_->waitEvent(0))) dispatch(*event);
            settleOwedSizes();
        }
        if (!terminated_) fireDueTimers();
    }
    paintAll();
}

}  // namespace platform
