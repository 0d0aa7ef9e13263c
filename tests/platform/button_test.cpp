// A push button clicks on a left release over it, after a left press on it.
#include "tests/platform/headless_fixture.h"
#include "tests/support/param_name.h"
#include "platform/gui/button.h"

namespace platform::testing {
namespace {

using B = MouseButton;
// Drives a button on the main form with simulated mouse input and checks both its clicks and its
// look. The table test plays one press and one release per row and counts the onClick calls. The
// last test follows a single held press off the button and back, reading pressed() and a corner
// pixel of the form's surface. Points are written relative to the button and moved to the screen
// through onMain before the driver gets them.
constexpr Rect kButton{40, 120, 73, 33};

struct ClickCase {
    const char* name;
    MouseButton button;
    Point press, release;  // relative to the button
    bool clicks;
};

std::ostream& operator<<(std::ostream& out, const ClickCase& c) { return out << c.name; }

// The button is 73 x 33, so its last pixel is (72, 32), and x = 73 is the first column outside.
// The last row presses 5 pixels left of the button, which must not arm it for the release inside.
const ClickCase kClickCases[] = {
    {"left_press_and_release_inside", B::Left, {10, 10}, {60, 20}, true},
    {"release_on_the_last_pixel", B::Left, {10, 10}, {72, 32}, true},
    {"release_just_outside", B::Left, {10, 10}, {73, 10}, false},
    {"release_far_away", B::Left, {10, 10}, {-200, 400}, false},
    {"right_button", B::Right, {10, 10}, {10, 10}, false},
    {"middle_button", B::Middle, {10, 10}, {10, 10}, false},
    {"press_outside_release_inside", B::Left, {-5, 10}, {10, 10}, false},
};

class ButtonClick : public HeadlessTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClick, ClicksOnlyOnALeftReleaseOverIt) {
    const ClickCase& c = GetParam();
    Button button(main);
    button.setBounds(kButton);
    int clicks = 0;
    // The handler counts instead of setting a flag, so a click reported twice fails as well.
    button.onClick = [&](Control& sender) {
        EXPECT_EQ(&sender, &button);
        ++clicks;
    };
    const Point origin = onMain(kButton.x, kButton.y);
    driver().press(origin + c.press, c.button);
    driver().release(origin + c.release, c.button);
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Releases, ButtonClick, ::testing::ValuesIn(kClickCases),
                         test_support::ParamName{});

TEST_F(HeadlessTest, ButtonLooksPressedOnlyWhileHeldOverIt) {
    Button button(main);
    button.setBounds(kButton);
    // The corner read next is the reference for the raised look, so the button has to be drawn by
    // then.
    driver().settle();
    const Pixel raisedCorner = main.surface().at(kButton.x, kButton.y);
    const Point origin = onMain(kButton.x, kButton.y);

    driver().press(origin + Point{5, 5});
    EXPECT_TRUE(button.pressed());
    EXPECT_NE(main.surface().at(kButton.x, kButton.y), raisedCorner);
    // x = 100 lies past the width of 73. The button of the mouse is still down, yet the control
    // must look raised.
    driver().move(origin + Point{100, 5});
    EXPECT_FALSE(button.pressed());
    // Coming back with the same press still held is enough to look pressed again; no second press
    // is made.
    driver().move(origin + Point{6, 5});
    EXPECT_TRUE(button.pressed());
    driver().release(origin + Point{6, 5});
    EXPECT_FALSE(button.pressed());
    // The release must also restore the drawing, not only the state that pressed() reports.
    EXPECT_EQ(main.surface().at(kButton.x, kButton.y), raisedCorner);
}

}  // namespace
}  // namespace platform::testing
