// A left press captures the mouse for the pressed control until the left release; the
// other buttons capture nothing.
#include "tests/platform/headless_fixture.h"
#include "tests/platform/mouse_log.h"
#include "tests/support/param_name.h"

namespace platform::testing {
namespace {

using B = MouseButton;

// Places two pictures side by side on the main form, sends mouse input through the driver and
// checks which picture a shared MouseLog says received each event. The fixture's constructor
// registers both pictures before any input, so the log holds the whole sequence in order. The
// parameterized test plays the same gesture with each button, and the others look at the end of a
// capture, a second button during a drag, double clicks and the shift state.
constexpr Rect kTile{16, 192, 33, 33};
constexpr Rect kOther{56, 192, 33, 33};
// Far to the upper left of the main form, outside every form.
constexpr Point kFarAway{-300, -250};

struct CaptureCase {
    const char* name;
    MouseButton button;
    // Positions are relative to the control that received the event, even when the mouse is
    // outside it.
    std::vector<MouseRecord> expected;
};

std::ostream& operator<<(std::ostream& out, const CaptureCase& c) { return out << c.name; }

// Press on the tile at (20,20) of it, move onto the other tile, then far outside every
// window, and release there.
const CaptureCase kCaptureCases[] = {
    {"left_captures_until_release",
     B::Left,
     {{"tile", 'D', B::Left, {20, 20}},
      {"tile", 'M', B::Left, {60, 20}},
      {"tile", 'M', B::Left, {kFarAway.x - 216, kFarAway.y - 292}},
      {"tile", 'U', B::Left, {kFarAway.x - 216, kFarAway.y - 292}}}},
    {"right_captures_nothing", B::Right, {{"tile", 'D', B::Right, {20, 20}}, {"other", 'M', B::Right, {20, 20}}}},
    {"middle_captures_nothing", B::Middle, {{"tile", 'D', B::Middle, {20, 20}}, {"other", 'M', B::Middle, {20, 20}}}},
};

class CaptureTest : public HeadlessTest {
protected:
    CaptureTest() {
        log.watch(addPicture(main, kTile, kWhite), "tile");
        log.watch(addPicture(main, kOther, kWhite), "other");
    }
    // May give a point outside the tile: inTile(60, 20) is (76, 212) on the form, which is (20,
    // 20) in the other picture.
    static Point inTile(int x, int y) { return onMain(kTile.x + x, kTile.y + y); }

    MouseLog log;
};

class CaptureByButton : public CaptureTest, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(CaptureByButton, EventsReachTheRightControl) {
    const CaptureCase& c = GetParam();
    driver().press(inTile(20, 20), c.button);
    driver().move(inTile(60, 20));
    // Already a screen point, so it does not go through onMain. Relative to the tile it is (-516,
    // -542). Without a capture no picture lies there, so the right and middle rows expect no
    // record of this move or of the release.
    driver().move(kFarAway);
    driver().release(kFarAway, c.button);
    EXPECT_EQ(log.records(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Buttons, CaptureByButton, ::testing::ValuesIn(kCaptureCases),
                         test_support::ParamName{});

TEST_F(CaptureTest, CaptureEndsWithTheLeftRelease) {
    driver().press(inTile(1, 1));
    driver().release(inTile(1, 1));
    driver().move(onMain(kOther.x + 2, kOther.y + 3));
    // The press, the release and the move. An assertion, since back() needs a record to return.
    ASSERT_EQ(log.records().size(), 3u);
    // The position is relative to the other picture, and with the left button up the move carries
    // no button.
    EXPECT_EQ(log.records().back(), (MouseRecord{"other", 'M', B::None, {2, 3}}));
}

TEST_F(CaptureTest, OtherButtonsDuringALeftDragGoToTheCapturingControl) {
    driver().press(inTile(1, 1));
    // This point lies on the other picture, so without the left capture both right-button events
    // would be logged under "other".
    driver().press(onMain(kOther.x + 1, kOther.y + 1), B::Right);
    driver().release(onMain(kOther.x + 1, kOther.y + 1), B::Right);
    for (const MouseRecord& record : log.records()) EXPECT_EQ(record.control, "tile") << record;
}

TEST_F(CaptureTest, DoubleClickIsAFurtherPressMarkedDouble) {
    driver().press(inTile(3, 3));
    driver().release(inTile(3, 3));
    driver().press(inTile(3, 3), B::Left, Clicks::Double);
    ASSERT_EQ(log.records().size(), 3u);
    EXPECT_EQ(log.records().back(), (MouseRecord{"tile", 'D', B::Left, {3, 3}}));
    // A MouseRecord has no mark for a double click, and the record compared above looks like that
    // of a single press. Only the shift state tells them apart.
    EXPECT_TRUE(log.lastShift().has(ShiftState::Double));
    EXPECT_TRUE(log.lastShift().has(ShiftState::Left));
}

TEST_F(CaptureTest, ShiftStateCarriesModifiersAndHeldButtons) {
    driver().setModifiers(ShiftState(ShiftState::Ctrl));
    driver().press(inTile(3, 3), B::Right);
    driver().move(inTile(4, 4));
    // Compared as a whole, so a flag beyond these two fails too. The move stays within the tile
    // because a right press does not capture the mouse.
    EXPECT_EQ(log.lastShift(), ShiftState(ShiftState::Ctrl | ShiftState::Right));
}

}  // namespace
}  // namespace platform::testing
