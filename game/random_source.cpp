/*
 * Seeds a 32-bit generator from the UTC time of day and steps it once per draw, so a seed fixes
 * the sequence that follows.
 */
#include "game/random_source.h"

#include <chrono>

namespace game {

TimeOfDay UtcTimeOfDay() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto sinceMidnight = now - floor<days>(now);
    const hh_mm_ss time{floor<milliseconds>(sinceMidnight)};
    return {static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count())};
}

void RandomSource::SeedFromClock() {
    const TimeOfDay t = clock_();
    // At most 86399999, which fits an int; 01:02:03.004 gives 3723004.
    seed_ = static_cast<std::uint32_t>(((t.hour * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond);
}

int RandomSource::Draw(int n) {
    seed_ = seed_ * 134775813u + 1u;  // wraps mod 2^32
    // The high 32 bits of n * seed_ stay below n: with n = 8, a state of 0x80000000 gives 4.
    return static_cast<int>((static_cast<std::uint64_t>(n) * seed_) >> 32);
}

}  // namespace game
