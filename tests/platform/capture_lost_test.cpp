// The window system takes the capture away during a drag (another window takes it, the
// browser cancels the pointer): the backend only says so, and the layer ends the drag of
// the captured control as a left-held move and a left release far outside every window,
// so that whatever was dragged goes home. With nothing captured, it is no news.
#include "tests/platform/headless_fixture.h"
#include "tests/platform/mouse_log.h"
#include "tests/support/param_name.h"

namespace platform::testing {
namespace {

using B = MouseButton;

constexpr Rect kTile{16, 192, 33, 33};
constexpr Rect kOther{56, 192, 33, 33};
// Where a lost drag ends, on the screen, and so relative to the tile.
constexpr Point kLostOnScreen{-1000000, -1000000};
constexpr Point kLostInTile{kLostOnScreen.x - 216, kLostOnScreen.y - 292};

// One thing the hand or the window system does: a press, move or release at a point of
// the main form's client area, or 'L', the capture lost.
struct Step {
    char kind;  // 'D'own, 'M'ove, 'U'p, 'L'ost
    Point at = {};
    MouseButton button = B::Left;
};

struct LostCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<MouseRecord> expected;
};

std::ostream& operator<<(std::ostream& out, const LostCase& c) { return out << c.name; }

constexpr Point inTile(int x, int y) { return {kTile.x + x, kTile.y + y}; }
constexpr Point inOther(int x, int y) { return {kOther.x + x, kOther.y + y}; }

const LostCase kLostCases[] = {
    {"a_left_drag_ends_far_away",
     {{'D', inTile(20, 20)}, {'M', inOther(5, 5)}, {'L'}},
     {{"tile", 'D', B::Left, {20, 20}},
      {"tile", 'M', B::Left, {45, 5}},
      {"tile", 'M', B::Left, kLostInTile},
      {"tile", 'U', B::Left, kLostInTile}}},
    // The capture has ended: the next move, the left button still held in the hand, is
    // the other tile's, and so is the hand's own release.
    {"then_nothing_is_captured",
     {{'D', inTile(20, 20)}, {'L'}, {'M', inOther(5, 5)}, {'U', inOther(6, 6)}},
     {{"tile", 'D', B::Left, {20, 20}},
      {"tile", 'M', B::Left, kLostInTile},
      {"tile", 'U', B::Left, kLostInTile},
      {"other", 'M', B::Left, {5, 5}},
      {"other", 'U', B::Left, {6, 6}}}},
    // Only the left button captures, and only its release ends the drag.
    {"a_right_press_during_the_drag_changes_nothing",
     {{'D', inTile(20, 20)}, {'D', inOther(5, 5), B::Right}, {'L'}},
     {{"tile", 'D', B::Left, {20, 20}},
      {"tile", 'D', B::Right, {45, 5}},
      {"tile", 'M', B::Left, kLostInTile},
      {"tile", 'U', B::Left, kLostInTile}}},
    {"lost_twice_ends_it_once",
     {{'D', inTile(20, 20)}, {'L'}, {'L'}},
     {{"tile", 'D', B::Left, {20, 20}},
      {"tile", 'M', B::Left, kLostInTile},
      {"tile", 'U', B::Left, kLostInTile}}},
    {"after_the_release_no_news",
     {{'D', inTile(20, 20)}, {'U', inTile(20, 20)}, {'L'}},
     {{"tile", 'D', B::Left, {20, 20}}, {"tile", 'U', B::Left, {20, 20}}}},
    {"a_right_drag_captures_nothing_to_end", {{'D', inTile(20, 20), B::Right}, {'L'}}, {{"tile", 'D', B::Right, {20, 20}}}},
    {"with_no_press_no_news", {{'M', inTile(3, 4)}, {'L'}}, {{"tile", 'M', B::None, {3, 4}}}},
};

class CaptureLostTest : public HeadlessTest {
protected:
    CaptureLostTest() {
        log.watch(tile, "tile");
        log.watch(addPicture(main, kOther, kWhite), "other");
    }

    void play(const Step& step) {
        const Point screen = onMain(step.at.x, step.at.y);
        switch (step.kind) {
        case 'D': driver().press(screen, step.button); break;
        case 'M': driver().move(screen); break;
        case 'U': driver().release(screen, step.button); break;
        case 'L': driver().loseCapture(); break;
        }
    }

    Picture& tile = addPicture(main, kTile, kWhite);
    MouseLog log;
};

class CaptureLost : public CaptureLostTest, public ::testing::WithParamInterface<LostCase> {};

TEST_P(CaptureLost, EndsTheCapturedDragFarAway) {
    for (const Step& step : GetParam().steps) play(step);
    EXPECT_EQ(log.records(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Drags, CaptureLost, ::testing::ValuesIn(kLostCases), test_support::ParamName{});

// The move that ends the drag still holds the left button, as a drag's moves do; the
// release holds it no more.
TEST_F(CaptureLostTest, TheEndHoldsTheLeftButtonUntilItsRelease) {
    std::vector<ShiftState> shifts;
    tile.onMouseMove = [&](Control&, MouseButton, ShiftState shift, int, int) { shifts.push_back(shift); };
    tile.onMouseUp = [&](Control&, MouseButton, ShiftState shift, int, int) { shifts.push_back(shift); };
    driver().press(onMain(kTile.x + 1, kTile.y + 1));
    driver().loseCapture();
    EXPECT_EQ(shifts, (std::vector<ShiftState>{ShiftState(ShiftState::Left), ShiftState()}));
}

}  // namespace
}  // namespace platform::testing
