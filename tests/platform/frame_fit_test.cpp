// A form whose outer size is asked divides it between the window system's frame and its
// client area, but never so that the client cuts a control: a frame larger than that
// allows grows the window, right and down, and a frame that leaves room changes nothing.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/support/param_name.h"
#include "platform/gui/form.h"
#include "platform/gui/picture.h"
#include "platform/testing/headless.h"

namespace platform::testing {
namespace {

constexpr Rect kCat{32, 40, 89, 73};  // reaches x = 121 and y = 113

enum class Asked { OuterSize, ClientSize };
enum class Told { AtShow, AfterShowing };  // as an X window manager tells a frame

struct FitCase {
    const char* name;
    Asked asked;
    FrameInsets frame;  // in screen pixels, at scale 1
    Told told;
    int laterScale;     // the scale the display asks for once the form is shown
    int clientWidth, clientHeight;
};

std::ostream& operator<<(std::ostream& out, const FitCase& c) { return out << c.name; }

// The form asks for an outer size of 167 × 153, or for a client of 159 × 100.
const FitCase kFitCases[] = {
    {"a_frame_that_leaves_room", Asked::OuterSize, {4, 24, 4, 4}, Told::AtShow, 1, 159, 125},
    {"a_frame_too_tall", Asked::OuterSize, {4, 48, 4, 4}, Told::AtShow, 1, 159, 113},
    {"a_frame_too_wide", Asked::OuterSize, {25, 24, 25, 4}, Told::AtShow, 1, 121, 125},
    {"a_frame_too_tall_told_after_showing", Asked::OuterSize, {4, 48, 4, 4}, Told::AfterShowing, 1, 159, 113},
    // The frame is taken to grow with the scale, and is still too tall.
    {"a_frame_too_tall_at_a_new_scale", Asked::OuterSize, {10, 38, 10, 10}, Told::AtShow, 2, 147, 113},
    // A client size asked for is the program's: a tile dragged past a board's edge is cut.
    {"a_client_size_asked", Asked::ClientSize, {4, 48, 4, 4}, Told::AtShow, 1, 159, 100},
};

class FrameFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(FrameFit, GrowsTheClientOnlyWhereTheFrameCutsAControl) {
    const FitCase& c = GetParam();
    Headless headless;
    if (c.told == Told::AtShow) headless.setFrame(c.frame);
    Form form(headless.app());
    form.setLeft(90);
    form.setTop(82);
    if (c.asked == Asked::OuterSize) {
        form.setWidth(167);
        form.setHeight(153);
    } else {
        form.setClientWidth(159);
        form.setClientHeight(100);
    }
    Picture cat(form);
    cat.setBounds(kCat);
    form.show();
    if (c.told == Told::AfterShowing) headless.reframe(form, c.frame);
    if (c.laterScale != 1) headless.changeScale(c.laterScale);
    headless.settle();

    EXPECT_EQ(form.clientWidth(), c.clientWidth);
    EXPECT_EQ(form.clientHeight(), c.clientHeight);
    EXPECT_EQ(form.surface().height(), c.clientHeight * form.scale());
    EXPECT_EQ(form.left(), 90);
    EXPECT_EQ(form.top(), 82);
    // And so the window system was told, the client area inside the frame at the outer corner.
    const int s = form.scale();
    EXPECT_EQ(headless.windowClientRect(form),
              (Rect{90 * s + form.frame().left, 82 * s + form.frame().top, c.clientWidth * s, c.clientHeight * s}));
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameFit, ::testing::ValuesIn(kFitCases), test_support::ParamName{});

}  // namespace
}  // namespace platform::testing
