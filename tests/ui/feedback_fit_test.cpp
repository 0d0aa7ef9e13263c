// The feedback windows' sizes are outer sizes, frame included, and the frame is the
// window system's. Where it is drawn larger than those sizes allow, the window grows
// until every control lies whole inside its client area; where it is not, the window
// keeps the outer size asked for.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/support/board_facts.h"
#include "tests/support/param_name.h"
#include "platform/gui/control.h"
#include "platform/testing/headless.h"
#include "ui/forms.h"
#include "ui/unit2.h"
#include "ui/unit3.h"

namespace ui {
namespace {

namespace facts = board_facts;

struct ClientSize {
    int width, height;
};

enum class Told { AtShow, AfterShowing };  // as an X window manager tells a frame

struct FrameCase {
    const char* name;
    int scale;
    platform::FrameInsets frame;  // in screen pixels
    Told told;
    ClientSize form2, form3;      // in layout pixels
};

std::ostream& operator<<(std::ostream& out, const FrameCase& c) { return out << c.name; }

// Windows' frames are about those of Windows 10 and 11 at each density: even at 100 %
// Form2's outer width leaves its label 2 pixels short. At 125 % the layout stays at
// scale 1, and at 225 % at scale 2, under a frame drawn at the density. Wine's frame
// leaves room.
const FrameCase kCases[] = {
    {"windows_at_96_dpi", 1, {8, 31, 8, 8}, Told::AtShow, {153, 114}, {144, 157}},
    {"windows_at_120_dpi", 1, {10, 38, 10, 10}, Told::AtShow, {153, 113}, {140, 153}},
    {"windows_at_192_dpi", 2, {16, 62, 16, 16}, Told::AtShow, {153, 114}, {144, 157}},
    {"windows_at_216_dpi", 2, {18, 70, 18, 18}, Told::AtShow, {153, 113}, {142, 153}},
    {"wine_at_96_dpi", 1, {4, 23, 4, 4}, Told::AtShow, {159, 126}, {152, 169}},
    {"a_tall_title_bar_told_after_showing", 1, {1, 60, 1, 1}, Told::AfterShowing, {165, 113}, {158, 153}},
};

class FeedbackWindowFit : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FeedbackWindowFit, HoldsEveryControlWhole) {
    const FrameCase& c = GetParam();
    platform::Headless headless(c.scale);
    if (c.told == Told::AtShow) headless.setFrame(c.frame);
    Forms forms(headless.app(), [] { return game::TimeOfDay{9, 30, 0, 0}; });
    const struct {
        platform::Form& form;
        const facts::Window& layout;
        ClientSize client;
    } windows[] = {{*Form2, facts::kFeedbackWindows[0], c.form2}, {*Form3, facts::kFeedbackWindows[1], c.form3}};

    for (const auto& [form, layout, client] : windows) {
        SCOPED_TRACE(layout.name);
        form.show();
        if (c.told == Told::AfterShowing) headless.reframe(form, c.frame);
        headless.settle();
        const platform::Rect inside{0, 0, form.clientWidth(), form.clientHeight()};
        for (const platform::Control* control : form.controls())
            EXPECT_TRUE(platform::contains(inside, control->bounds())) << control->bounds() << " cut by " << inside;
        EXPECT_EQ(form.clientWidth(), client.width);
        EXPECT_EQ(form.clientHeight(), client.height);
        // The outer corner stays where it was asked to be; the window grows right and down.
        EXPECT_EQ(form.left(), layout.left);
        EXPECT_EQ(form.top(), layout.top);
        EXPECT_EQ(form.surface().width(), client.width * c.scale);
        EXPECT_EQ(form.surface().height(), client.height * c.scale);
        EXPECT_EQ(headless.windowClientRect(form), form.screenClientRect()) << "the window system was not told";
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, FeedbackWindowFit, ::testing::ValuesIn(kCases), test_support::ParamName{});

}  // namespace
}  // namespace ui
