// The loop's notion of time, in milliseconds from an arbitrary start. Injectable so
// that tests step time instead of waiting for it.
#pragma once

#include <cstdint>

namespace platform {

using Millis = std::int64_t;

class Clock {
public:
    virtual ~Clock() = default;
    // Never decreases.
    virtual Millis now() const = 0;
};

// Time that moves only when told to.
class ManualClock final : public Clock {
public:
    Millis now() const override { return now_; }
    void advance(Millis by) { now_ += by; }

private:
    Millis now_ = 0;
};

}  // namespace platform
