#include "platform/gui/timer.h"

#include "platform/gui/application.h"
#include "platform/gui/form.h"

namespace platform {

Timer::Timer(Form& owner) : app_(owner.application()) {
    app_.timerCreated(*this, {});
    restart();
}

Timer::~Timer() { app_.timerDestroyed(*this, {}); }

void Timer::setInterval(Millis interval) {
    interval_ = interval;
    restart();
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled_) restart();
}

void Timer::restart() { due_ = app_.clock().now() + interval_; }

void Timer::fireIfDue(Millis now, LayerKey) {
    // An interval of 0 or less never ticks, as a Windows timer with no interval.
    if (!enabled_ || interval_ <= 0 || now < due_) return;
    due_ += interval_;
    if (due_ <= now) due_ = now + interval_;
    if (onTimer) onTimer(*this);
}

}  // namespace platform
