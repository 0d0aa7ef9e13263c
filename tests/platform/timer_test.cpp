// Timers under a stepped clock, and the loop that runs them.
#include "tests/platform/headless_fixture.h"
#include "tests/support/param_name.h"
#include "platform/gui/timer.h"

namespace platform::testing {
namespace {

struct TickCase {
    const char* name;
    Millis interval;
    std::vector<Millis> steps;  // clock steps, in order
    int expectedTicks;
};

std::ostream& operator<<(std::ostream& out, const TickCase& c) { return out << c.name; }

// The clock may pass several due times in one step: 1750 over an interval of 500 passes 500, 1000
// and 1500, so three ticks, and the 250 left over gives none.
const TickCase kTickCases[] = {
    {"not_before_the_interval", 500, {499}, 0},
    {"at_the_interval", 500, {499, 1}, 1},
    {"every_interval_within_one_long_step", 500, {1750}, 3},
    {"small_steps_add_up", 500, {250, 250, 250, 250}, 2},
    {"zero_interval_never_ticks", 0, {5000}, 0},
};

class TimerTicks : public HeadlessTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TimerTicks, FiresOncePerIntervalOfSteppedTime) {
    Timer timer(main);
    timer.setInterval(GetParam().interval);
    int ticks = 0;
    timer.onTimer = [&](Timer&) { ++ticks; };
    for (Millis step : GetParam().steps) driver().advance(step);
    EXPECT_EQ(ticks, GetParam().expectedTicks);
}

INSTANTIATE_TEST_SUITE_P(Steps, TimerTicks, ::testing::ValuesIn(kTickCases),
                         test_support::ParamName{});

class TimerTest : public HeadlessTest {
protected:
    // Each test starts with a 500 interval and a handler that logs the clock time of a tick; a
    // test that needs something else to happen replaces onTimer.
    TimerTest() {
        timer.setInterval(500);
        timer.onTimer = [this](Timer&) { tickTimes.push_back(driver().now()); };
    }
    Timer timer{main};
    std::vector<Millis> tickTimes;
};

TEST_F(TimerTest, DisabledTimerNeverFires) {
    timer.setEnabled(false);
    driver().advance(5000);
    EXPECT_TRUE(tickTimes.empty());
}

// Enabled at 300, the timer is next due at 300 + 500 = 800, then at 1300, which is just where the
// second step ends. Had the count run on from the start, the ticks would come at 500 and 1000.
TEST_F(TimerTest, ReenablingStartsAFreshInterval) {
    timer.setEnabled(false);
    driver().advance(300);
    timer.setEnabled(true);
    driver().advance(1000);
    EXPECT_EQ(tickTimes, (std::vector<Millis>{800, 1300}));
}

TEST_F(TimerTest, TicksAreFollowedByARepaint) {
    Picture& tile = addPicture(main, {0, 0, 33, 33}, kWhite);
    // Paints the tile at its first place, so that the pixels checked below can only come from the
    // repaint after the tick.
    driver().settle();
    timer.onTimer = [&](Timer&) { tile.setLeft(100); };
    driver().advance(500);
    EXPECT_EQ(main.surface().at(100, 0), kWhite.pixel());
    // The tile now covers 100 to 132 across, so its old corner must show the board again.
    EXPECT_EQ(main.surface().at(0, 0), kBoard.pixel());
}

TEST_F(TimerTest, RunEndsWhenATickClosesTheMainForm) {
    timer.onTimer = [&](Timer&) {
        tickTimes.push_back(driver().now());
        if (tickTimes.size() == 3) driver().closeBox(main);
    };
    // No test code steps the clock here: run() itself moves it on to each due tick, and returns
    // after the third.
    app.run();
    EXPECT_EQ(tickTimes, (std::vector<Millis>{500, 1000, 1500}));
    EXPECT_FALSE(main.visible());
}

TEST_F(TimerTest, RunEndsWhenNothingCanHappenAnyMore) {
    timer.setEnabled(false);
    // With no timer due and no input queued, run() must return instead of sleeping for good, and
    // leave the clock at 0.
    app.run();
    EXPECT_EQ(driver().now(), 0);
}

}  // namespace
}  // namespace platform::testing
