// Events that come while the loop sleeps, offered to the application as a page offers
// them: a pointer move is taken within the sleep and handled as the loop would handle it
// on waking; anything else wakes the loop, and the events keep their order.
#include <functional>

#include "tests/platform/headless_fixture.h"
#include "tests/platform/mouse_log.h"
#include "tests/support/param_name.h"
#include "platform/gui/timer.h"

namespace platform::testing {
namespace {

using B = MouseButton;

constexpr Rect kTile{16, 192, 33, 33};

class WaitHandoverTest : public HeadlessTest {
protected:
    WaitHandoverTest() { log.watch(tile, "tile"); }
    static Point inTile(int x, int y) { return onMain(kTile.x + x, kTile.y + y); }
    // The tile follows each move it gets by 4 pixels, after the log has it.
    void moveTileOnEachMove() {
        tile.onMouseMove = [this, logged = tile.onMouseMove](Control& sender, B button, ShiftState shift, int x, int y) {
            logged(sender, button, shift, x, y);
            tile.setLeft(tile.left() + 4);
        };
    }

    Picture& tile = addPicture(main, kTile, kWhite);
    MouseLog log;
};

TEST_F(WaitHandoverTest, AMoveIsHandledPaintedAndPresentedWithinTheSleep) {
    moveTileOnEachMove();
    Timer timer(main);
    timer.setInterval(80);
    int presentsAtTick = -1;
    timer.onTimer = [&](Timer&) {
        if (presentsAtTick < 0) presentsAtTick = driver().presentCount(main);
    };
    driver().press(inTile(5, 5));
    const int presentsBefore = driver().presentCount(main);
    driver().comeWhileWaiting(50);
    driver().move(inTile(9, 9));
    driver().advance(100);
    EXPECT_EQ(driver().takenWhileWaiting(), 1);
    EXPECT_EQ(log.records().back(), (MouseRecord{"tile", 'M', B::Left, {9, 9}}));
    EXPECT_EQ(tile.left(), kTile.x + 4);
    // The tick at 80 woke the loop; the move's present had gone out at 50, in the sleep.
    EXPECT_GT(presentsAtTick, presentsBefore);
}

struct WakingCase {
    const char* name;
    std::function<void(Headless&, Point)> input;
    MouseRecord expected;
};

std::ostream& operator<<(std::ostream& out, const WakingCase& c) { return out << c.name; }

const WakingCase kWakingCases[] = {
    {"left_press", [](Headless& d, Point at) { d.press(at); }, {"tile", 'D', B::Left, {3, 4}}},
    {"right_press", [](Headless& d, Point at) { d.press(at, B::Right); }, {"tile", 'D', B::Right, {3, 4}}},
    {"release", [](Headless& d, Point at) { d.release(at); }, {"tile", 'U', B::Left, {3, 4}}},
};

class WaitHandoverWakes : public WaitHandoverTest, public ::testing::WithParamInterface<WakingCase> {};

TEST_P(WaitHandoverWakes, AnythingButAMoveIsLeftForTheLoop) {
    driver().comeWhileWaiting(30);
    GetParam().input(driver(), inTile(3, 4));
    driver().advance(100);
    EXPECT_EQ(driver().takenWhileWaiting(), 0);
    EXPECT_EQ(log.records(), std::vector<MouseRecord>{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(Events, WaitHandoverWakes, ::testing::ValuesIn(kWakingCases), test_support::ParamName{});

TEST_F(WaitHandoverTest, AMoveAfterAPressInTheSameSleepComesAfterIt) {
    driver().comeWhileWaiting(30);
    driver().press(inTile(3, 4));
    driver().move(inTile(6, 7));
    driver().advance(100);
    EXPECT_EQ(driver().takenWhileWaiting(), 1);
    EXPECT_EQ(log.records(), (std::vector<MouseRecord>{{"tile", 'D', B::Left, {3, 4}}, {"tile", 'M', B::Left, {6, 7}}}));
}

// The sleep was reckoned from the timers as they were: a move that starts one ends it.
TEST_F(WaitHandoverTest, AMoveThatStartsATimerWakesTheLoopForIt) {
    Timer timer(main);
    timer.setEnabled(false);
    timer.setInterval(100);
    std::vector<Millis> ticks;
    timer.onTimer = [&](Timer&) { ticks.push_back(driver().now()); };
    tile.onMouseMove = [&](Control&, B, ShiftState, int, int) { timer.setEnabled(true); };
    driver().comeWhileWaiting(300);
    driver().move(inTile(3, 4));
    driver().advance(1000);
    EXPECT_EQ(driver().takenWhileWaiting(), 1);
    EXPECT_EQ(ticks, (std::vector<Millis>{400, 500, 600, 700, 800, 900, 1000}));
}

}  // namespace
}  // namespace platform::testing
