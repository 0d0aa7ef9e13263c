// The whole program at scales 1, 2 and 3: the same windows, each layout pixel drawn as a
// block of screen pixels, text rendered anew at the larger size, and the pointer read
// back in layout pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/gui/button.h"
#include "platform/testing/headless.h"
#include "platform/gui/text_control.h"
#include "ui/forms.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"

namespace ui::testing {
namespace {

using platform::Point;
using platform::Rect;

// The program on a headless screen of `scale`, all three windows up and the first tick past.
class ScaledProgram {
public:
    explicit ScaledProgram(int scale) : headless(scale), forms(headless.app(), [] { return game::TimeOfDay{9, 30, 0, 0}; }) {
        Form1->show();
        Form2->show();
        Form3->show();
        headless.advance(500);
    }
    // The screen pixel `within` the block of a client point of the board.
    Point OnBoard(Point client, Point within = {}) const {
        const int s = Form1->scale();
        return Form1->clientOrigin() + Point{client.x * s, client.y * s} + within;
    }

    platform::Headless headless;
    Forms forms;
};

const platform::Form* Window(int n) {
    return n == 1 ? static_cast<const platform::Form*>(Form1) : n == 2 ? static_cast<const platform::Form*>(Form2) : Form3;
}

// Where text is drawn: labels whole, buttons inside their bevel.
std::vector<Rect> TextAreas(const platform::Form& form) {
    std::vector<Rect> areas;
    for (const platform::Control* control : form.controls()) {
        if (!control->visible() || !dynamic_cast<const platform::TextControl*>(control)) continue;
        const Rect bounds = control->bounds();
        areas.push_back(dynamic_cast<const platform::Button*>(control)
                            ? Rect{bounds.x + 2, bounds.y + 2, bounds.width - 4, bounds.height - 4}
                            : bounds);
    }
    return areas;
}

bool InAny(const std::vector<Rect>& areas, Point p) {
    return std::any_of(areas.begin(), areas.end(), [&](const Rect& area) { return area.contains(p); });
}

// Copies of each window's pixels at scale 1, taken before the program at a larger scale replaces them.
std::vector<platform::Image> WindowsAtScaleOne() {
    const ScaledProgram one(1);
    return {Form1->surface(), Form2->surface(), Form3->surface()};
}

TEST(ScaleTest, WithTextMaskedEveryWindowIsTheScaleOneWindowMagnifiedExactly) {
    const std::vector<platform::Image> reference = WindowsAtScaleOne();
    for (int scale : {2, 3}) {
        const ScaledProgram scaled(scale);
        for (int n = 1; n <= 3; ++n) {
            const platform::Image& surface = Window(n)->surface();
            const platform::Image& one = reference[n - 1];
            ASSERT_EQ(surface.width(), one.width() * scale);
            ASSERT_EQ(surface.height(), one.height() * scale);
            const std::vector<Rect> text = TextAreas(*Window(n));
            for (int y = 0; y < surface.height(); ++y)
                for (int x = 0; x < surface.width(); ++x) {
                    const Point layout{x / scale, y / scale};
                    if (InAny(text, layout)) continue;
                    ASSERT_EQ(surface.at(x, y), one.at(layout.x, layout.y))
                        << "Form" << n << " at scale " << scale << ", screen pixel " << Point{x, y};
                }
        }
    }
}

// A pixel-doubled copy of the scale-1 text would be uniform in every aligned 2 x 2 block;
// text rendered at twice the size has edges finer than that.
TEST(ScaleTest, TextAtScaleTwoIsRenderedAnewNotDoubled) {
    const ScaledProgram scaled(2);
    for (int n = 2; n <= 3; ++n) {
        const platform::Image& surface = Window(n)->surface();
        const platform::Pixel background = Window(n)->color().pixel();
        int ink = 0, finerBlocks = 0;
        for (const Rect& area : TextAreas(*Window(n)))
            for (int y = area.y * 2; y < area.bottom() * 2; y += 2)
                for (int x = area.x * 2; x < area.right() * 2; x += 2) {
                    const platform::Pixel corner = surface.at(x, y);
                    ink += corner != background;
                    finerBlocks += corner != surface.at(x + 1, y) || corner != surface.at(x, y + 1) ||
                                   corner != surface.at(x + 1, y + 1);
                }
        EXPECT_GT(ink, 100) << "Form" << n << " shows no text";
        EXPECT_GT(finerBlocks, 100) << "Form" << n << "'s text is pixel-doubled";
    }
}

// Presses, moves and releases at screen pixels land the tile where the same drag in
// layout pixels lands it at scale 1, whichever pixel of each block the pointer is on.
TEST(ScaleTest, ADragInScreenPixelsPutsTheTileAtTheSameLayoutPlace) {
    struct Landing {
        int left, top, boxDone;
    };
    const auto drag = [](int scale, Point within) {
        ScaledProgram program(scale);
        Form2->hide();
        Form3->hide();
        const game::Tile plus = game::Tile::Image22;
        const Point grip{416 + 16, 192 + 16}, drop{130 + 16, 100 + 16};
        program.headless.press(program.OnBoard(grip, within));
        for (int step = 1; step <= 10; ++step) {
            const Point at = grip + Point{(drop.x - grip.x) * step / 10, (drop.y - grip.y) * step / 10};
            program.headless.move(program.OnBoard(at, within));
        }
        program.headless.release(program.OnBoard(drop, within));
        const game::GameState& state = Form1->State();
        return Landing{state.Left(plus), state.Top(plus), state.BoxDone[1]};
    };
    const Landing one = drag(1, {});
    EXPECT_EQ(one.left, 130);
    EXPECT_EQ(one.top, 100);
    EXPECT_EQ(one.boxDone, 1);
    for (int scale : {2, 3})
        for (Point within : {Point{0, 0}, Point{scale - 1, scale - 1}}) {
            const Landing scaled = drag(scale, within);
            EXPECT_EQ(scaled.left, one.left) << "scale " << scale;
            EXPECT_EQ(scaled.top, one.top) << "scale " << scale;
            EXPECT_EQ(scaled.boxDone, one.boxDone) << "scale " << scale;
        }
}

// The feedback windows keep their places, multiplied: left of the board and partly over it.
TEST(ScaleTest, FeedbackWindowsSitAtScaleTimesTheirPlaces) {
    const ScaledProgram scaled(2);
    EXPECT_EQ(Form2->screenClientRect().x, 90 * 2);
    EXPECT_EQ(Form2->screenClientRect().y, 82 * 2);
    EXPECT_EQ(Form3->screenClientRect().y, 238 * 2);
    EXPECT_EQ(Form1->screenClientRect(), (Rect{233 * 2, 107 * 2, 928, 562}));
    EXPECT_GT(Form2->screenClientRect().right(), Form1->screenClientRect().x);
}

}  // namespace
}  // namespace ui::testing
