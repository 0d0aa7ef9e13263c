// Pen and touch messages as the layer's events, with no window: Wine sends no pointer
// message of a pen or a finger (its GetPointerType calls every pointer the mouse), so the
// backend's reading of them is tried here, message by message, as a touch screen sends
// them.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/param_name.h"
#include "platform/backends/win32/win32_pointer.h"

namespace platform::win32 {
namespace {

constexpr WORD kNew = POINTER_MESSAGE_FLAG_NEW, kInRange = POINTER_MESSAGE_FLAG_INRANGE,
               kContact = POINTER_MESSAGE_FLAG_INCONTACT, kFirst = POINTER_MESSAGE_FLAG_FIRSTBUTTON,
               kSecond = POINTER_MESSAGE_FLAG_SECONDBUTTON, kPrimary = POINTER_MESSAGE_FLAG_PRIMARY,
               kCanceled = POINTER_MESSAGE_FLAG_CANCELED;
// As Windows flags a contact going down and moving, and a pen hovering.
constexpr WORD kTouching = kInRange | kContact | kFirst;
constexpr WORD kHovering = kInRange;

using S = ShiftState;
using U = PointerUse;
using E = EventType;

// One message in, and what the layer hears of it.
struct Step {
    UINT message;
    UINT32 id;
    WORD flags;
    POINTER_INPUT_TYPE type;
    U use;
    E event = E::MouseMove;  // Reported only, like the three below
    MouseButton button = MouseButton::None;
    unsigned shift = 0;
};

struct PointerCase {
    const char* name;
    bool mouseHeld;
    unsigned keys;  // the modifier keys held throughout
    std::vector<Step> steps;
};

std::ostream& operator<<(std::ostream& out, const PointerCase& c) { return out << c.name; }

constexpr UINT kDown = WM_POINTERDOWN, kUpdate = WM_POINTERUPDATE, kUp = WM_POINTERUP;
constexpr MouseButton kLeft = MouseButton::Left, kNone = MouseButton::None;

const PointerCase kPointerCases[] = {
    {"a_finger_is_the_left_button_at_once",
     false,
     0,
     {{kDown, 7, kNew | kTouching | kPrimary, PT_TOUCH, U::Reported, E::MouseDown, kLeft, S::Left},
      {kUpdate, 7, kTouching | kPrimary, PT_TOUCH, U::Reported, E::MouseMove, kNone, S::Left},
      {kUp, 7, kInRange | kPrimary, PT_TOUCH, U::Reported, E::MouseUp, kLeft, 0}}},
    {"a_pen_with_its_barrel_button_is_the_left_button_too",
     false,
     0,
     {{kDown, 3, kNew | kTouching | kSecond | kPrimary, PT_PEN, U::Reported, E::MouseDown, kLeft, S::Left},
      {kUpdate, 3, kTouching | kSecond | kPrimary, PT_PEN, U::Reported, E::MouseMove, kNone, S::Left},
      {kUp, 3, kInRange | kPrimary, PT_PEN, U::Reported, E::MouseUp, kLeft, 0}}},
    {"the_keys_held_come_with_it",
     false,
     S::Shift | S::Ctrl,
     {{kDown, 7, kNew | kTouching | kPrimary, PT_TOUCH, U::Reported, E::MouseDown, kLeft, S::Left | S::Shift | S::Ctrl},
      {kUp, 7, kInRange | kPrimary, PT_TOUCH, U::Reported, E::MouseUp, kLeft, S::Shift | S::Ctrl}}},
    {"a_second_finger_while_one_holds_moves_nothing",
     false,
     0,
     {{kDown, 7, kNew | kTouching | kPrimary, PT_TOUCH, U::Reported, E::MouseDown, kLeft, S::Left},
      {kDown, 8, kNew | kTouching, PT_TOUCH, U::Ignored},
      {kUpdate, 8, kTouching, PT_TOUCH, U::Ignored},
      {kUpdate, 7, kTouching | kPrimary, PT_TOUCH, U::Reported, E::MouseMove, kNone, S::Left},
      {kUp, 8, kInRange, PT_TOUCH, U::Ignored},
      {kUp, 7, kInRange | kPrimary, PT_TOUCH, U::Reported, E::MouseUp, kLeft, 0}}},
    // The second finger, still down once the first has lifted, stays a bystander; the next
    // to touch is followed, as in the page.
    {"a_finger_left_over_stays_ignored_and_the_next_touch_is_followed",
     false,
     0,
     {{kDown, 7, kNew | kTouching | kPrimary, PT_TOUCH, U::Reported, E::MouseDown, kLeft, S::Left},
      {kDown, 8, kNew | kTouching, PT_TOUCH, U::Ignored},
      {kUp, 7, kInRange | kPrimary, PT_TOUCH, U::Reported, E::MouseUp, kLeft, 0},
      {kUpdate, 8, kTouching, PT_TOUCH, U::Ignored},
      {kDown, 9, kNew | kTouching, PT_TOUCH, U::Reported, E::MouseDown, kLeft, S::Left},
      {kUp, 8, kInRange, PT_TOUCH, U::Ignored},
      {kUp, 9, kInRange, PT_TOUCH, U::Reported, E::MouseUp, kLeft, 0}}},
    {"a_pen_hovering_moves_the_pointer_with_no_button",
     false,
     0,
     {{kUpdate, 3, kHovering | kPrimary, PT_PEN, U::Reported, E::MouseMove, kNone, 0}}},
    {"a_cancelled_contact_ends_its_drag_far_away",
     false,
     0,
     {{kDown, 7, kNew | kTouching | kPrimary, PT_TOUCH, U::Reported, E::MouseDown, kLeft, S::Left},
      {kUp, 7, kCanceled | kPrimary, PT_TOUCH, U::Lost},
      {kUpdate, 7, kTouching | kPrimary, PT_TOUCH, U::Ignored}}},
    {"a_touch_while_the_mouse_drags_moves_nothing",
     true,
     0,
     {{kDown, 7, kNew | kTouching | kPrimary, PT_TOUCH, U::Ignored},
      {kUpdate, 3, kHovering | kPrimary, PT_PEN, U::Ignored},
      {kUp, 7, kInRange | kPrimary, PT_TOUCH, U::Ignored}}},
    {"the_mouse_and_the_touchpad_are_left_to_windows",
     false,
     0,
     {{kDown, 1, kNew | kTouching | kPrimary, PT_MOUSE, U::NotOurs},
      {kDown, 2, kNew | kTouching | kPrimary, PT_TOUCHPAD, U::NotOurs},
      {kUp, 1, kInRange | kPrimary, PT_MOUSE, U::NotOurs}}},
};

class PointerMessages : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerMessages, BecomeTheLayersEvents) {
    const PointerCase& c = GetParam();
    PointerFollower follower;
    follower.setMouseHeld(c.mouseHeld);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        SCOPED_TRACE(::testing::Message() << "message " << i);
        const Point at{-25 + static_cast<int>(i), 900};
        const PointerReading reading =
            follower.read(step.message, MAKEWPARAM(step.id, step.flags), step.type, at, ShiftState(c.keys));
        ASSERT_EQ(reading.use, step.use);
        if (step.use != U::Reported) continue;
        EXPECT_EQ(reading.event.type, step.event);
        EXPECT_EQ(reading.event.button, step.button);
        EXPECT_EQ(reading.event.shift, ShiftState(step.shift));
        EXPECT_EQ(reading.event.position, at);  // the screen's, unclamped
        EXPECT_EQ(reading.event.window, -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Win32, PointerMessages, ::testing::ValuesIn(kPointerCases), test_support::ParamName{});

// Another window took the followed contact: only that one is lost, and it then moves
// nothing.
TEST(PointerMessages, ALostCaptureEndsOnlyTheFollowedContact) {
    PointerFollower follower;
    EXPECT_FALSE(follower.lose(7));
    follower.read(WM_POINTERDOWN, MAKEWPARAM(7, kNew | kTouching | kPrimary), PT_TOUCH, {}, {});
    EXPECT_TRUE(follower.following());
    EXPECT_FALSE(follower.lose(8));
    EXPECT_TRUE(follower.lose(7));
    EXPECT_FALSE(follower.following());
    EXPECT_EQ(follower.read(WM_POINTERUPDATE, MAKEWPARAM(7, kTouching | kPrimary), PT_TOUCH, {}, {}).use, U::Ignored);
    // Lost with the mouse's capture: the finger still down moves nothing, and the next is
    // followed.
    follower.read(WM_POINTERDOWN, MAKEWPARAM(8, kNew | kTouching | kPrimary), PT_TOUCH, {}, {});
    follower.forget();
    EXPECT_EQ(follower.read(WM_POINTERUP, MAKEWPARAM(8, kInRange | kPrimary), PT_TOUCH, {}, {}).use, U::Ignored);
    EXPECT_EQ(follower.read(WM_POINTERDOWN, MAKEWPARAM(9, kNew | kTouching), PT_TOUCH, {}, {}).use, U::Reported);
}

TEST(PointerMessages, TheMouseMessagesMadeFromAPenOrAFingerAreKnownByTheirSignature) {
    EXPECT_TRUE(madeFromPenOrTouch(static_cast<LPARAM>(0xFF515780)));  // a finger's
    EXPECT_TRUE(madeFromPenOrTouch(static_cast<LPARAM>(0xFF515701)));  // a pen's
    EXPECT_FALSE(madeFromPenOrTouch(0));                                // the mouse's
    EXPECT_FALSE(madeFromPenOrTouch(static_cast<LPARAM>(0xFF515600)));
    EXPECT_FALSE(madeFromPenOrTouch(static_cast<LPARAM>(0x12345678)));  // a program's own
}

}  // namespace
}  // namespace platform::win32
