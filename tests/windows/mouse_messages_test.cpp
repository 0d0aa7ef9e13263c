// Mouse messages as the layer's events: the translation the Win32 backend makes with no
// window involved. (A density becomes a scale in platform/base, dpi_scale_test.)
#include <gtest/gtest.h>

#include "tests/support/param_name.h"
#include "platform/backends/win32/win32_mouse.h"

namespace platform::win32 {
namespace {

struct MessageCase {
    const char* name;
    UINT message;
    WPARAM wParam;
    bool altHeld;
    EventType type;
    MouseButton button;
    unsigned shift;
};

std::ostream& operator<<(std::ostream& out, const MessageCase& c) { return out << c.name; }

using S = ShiftState;
// A press's own button is held in its shift state, a release's is not, as the layer has it.
const MessageCase kMessageCases[] = {
    {"left_press", WM_LBUTTONDOWN, MK_LBUTTON, false, EventType::MouseDown, MouseButton::Left, S::Left},
    {"left_release", WM_LBUTTONUP, 0, false, EventType::MouseUp, MouseButton::Left, 0},
    {"left_double", WM_LBUTTONDBLCLK, MK_LBUTTON, false, EventType::MouseDown, MouseButton::Left, S::Left | S::Double},
    {"right_press_with_shift", WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT, false, EventType::MouseDown, MouseButton::Right,
     S::Right | S::Shift},
    {"middle_release_left_held", WM_MBUTTONUP, MK_LBUTTON, false, EventType::MouseUp, MouseButton::Middle, S::Left},
    {"drag_with_ctrl_and_alt", WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, true, EventType::MouseMove, MouseButton::None,
     S::Left | S::Ctrl | S::Alt},
    {"bare_move", WM_MOUSEMOVE, 0, false, EventType::MouseMove, MouseButton::None, 0},
};

class MouseMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(MouseMessages, BecomeTheLayersEvents) {
    const MessageCase& c = GetParam();
    const std::optional<Event> event = mouseEvent(c.message, c.wParam, {-30, 700}, c.altHeld);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->type, c.type);
    EXPECT_EQ(event->button, c.button);
    EXPECT_EQ(event->shift, ShiftState(c.shift));
    EXPECT_EQ(event->position, (Point{-30, 700}));  // unclamped, as the capture reports it
    EXPECT_EQ(event->window, -1);                   // the application finds the window
}

INSTANTIATE_TEST_SUITE_P(Win32, MouseMessages, ::testing::ValuesIn(kMessageCases), test_support::ParamName{});

TEST(MouseMessages, ExtraButtonsAndTheWheelAreNotTheLayers) {
    EXPECT_FALSE(mouseEvent(WM_XBUTTONDOWN, MK_XBUTTON1, {}, false));
    EXPECT_FALSE(mouseEvent(WM_MOUSEWHEEL, 0, {}, false));
}

}  // namespace
}  // namespace platform::win32
