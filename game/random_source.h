// The random source: a linear congruential generator seeded from the time of day.
#pragma once

#include <cstdint>
#include <functional>

namespace game {

struct TimeOfDay {
    int hour;         // 0..23, UTC
    int minute;
    int second;
    int millisecond;
};

// The system clock's current time of day in UTC.
TimeOfDay UtcTimeOfDay();

class RandomSource {
public:
    using Clock = std::function<TimeOfDay()>;

    explicit RandomSource(Clock clock = UtcTimeOfDay) : clock_(std::move(clock)) {}
    // Starting from a given seed, for following the generator step by step.
    explicit RandomSource(std::uint32_t seed) : seed_(seed) {}

    // Seeds with the milliseconds since midnight UTC.
    void SeedFromClock();
    // A value in 0..n-1, for n >= 1.
    int Draw(int n);
    // The state the next draw steps on.
    std::uint32_t Seed() const { return seed_; }

private:
    Clock clock_ = UtcTimeOfDay;
    std::uint32_t seed_ = 0;
};

}  // namespace game
