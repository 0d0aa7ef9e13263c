// A message-driven timer: its handler runs on the loop's own thread, between events,
// every `interval` milliseconds while it is enabled.
#pragma once

#include <functional>

#include "platform/base/clock.h"
#include "platform/gui/layer_key.h"

namespace platform {

class Application;
class Form;

class Timer {
public:
    // Owned by a form, like the form's controls; it runs with that form's application.
    explicit Timer(Form& owner);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Milliseconds between ticks; 1000 by default. Setting it restarts the count.
    Millis interval() const { return interval_; }
    void setInterval(Millis interval);

    // Enabled from creation. Enabling a disabled timer starts a fresh interval.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    std::function<void(Timer& sender)> onTimer;

    // When the next tick is due on the application's clock; meaningful only while enabled.
    Millis due() const { return due_; }

    // For the application's loop: runs onTimer if due at `now`, then schedules the next
    // tick one interval later (ticks missed while the loop was busy are dropped, not queued).
    void fireIfDue(Millis now, LayerKey);

private:
    void restart();

    Application& app_;
    Millis interval_ = 1000;
    bool enabled_ = true;
    Millis due_ = 0;
};

}  // namespace platform
