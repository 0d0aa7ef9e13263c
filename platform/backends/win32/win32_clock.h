// The loop's clock over the performance counter: monotonic, and finer than the 16 ms
// steps of the tick count.
#pragma once

#include <windows.h>

#include "platform/base/clock.h"

namespace platform::win32 {

class PerformanceClock final : public Clock {
public:
    PerformanceClock() {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        frequency_ = frequency.QuadPart;
    }

    Millis now() const override {
        LARGE_INTEGER count;
        QueryPerformanceCounter(&count);
        return static_cast<Millis>(count.QuadPart / frequency_ * 1000 + count.QuadPart % frequency_ * 1000 / frequency_);
    }

private:
    long long frequency_ = 1;
};

}  // namespace platform::win32
