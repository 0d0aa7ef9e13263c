// The device scale: everything above the layer works in layout pixels, the screen in its
// own pixels, `scale` of them to a layout pixel each way.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/platform/mouse_log.h"
#include "platform/gui/form.h"
#include "platform/testing/headless.h"
#include "platform/gui/picture.h"
#include "tests/platform/place_form.h"

namespace platform::testing {
namespace {

// A form at (200, 100) on the screen, laid out in layout pixels, on a screen of `scale`.
class ScaledForm {
public:
    explicit ScaledForm(int scale, FrameInsets frame = {}) : headless(scale) {
        headless.setFrame(frame);
        placeForm(form, {200, 100, 120, 80});
        form.show();
        headless.settle();
    }
    // The screen pixel at the top-left of a client point's block, moved by `within`.
    Point onScreen(Point client, Point within = {}) const {
        return form.clientOrigin() + Point{client.x * headless_scale(), client.y * headless_scale()} + within;
    }
    int headless_scale() const { return form.scale(); }

    Headless headless;
    Form form{headless.app()};
};

TEST(ScaleTest, WindowsLieOnTheScreenAtScaleTimesTheirPlaces) {
    for (int scale : {1, 2, 3}) {
        ScaledForm scaled(scale, {1, 24, 1, 1});
        EXPECT_EQ(scaled.form.screenClientRect(), (Rect{200 * scale + 1, 100 * scale + 24, 120 * scale, 80 * scale}))
            << "scale " << scale;
        EXPECT_EQ(scaled.form.surface().width(), 120 * scale);
        EXPECT_EQ(scaled.form.surface().height(), 80 * scale);
        EXPECT_EQ(scaled.form.left(), 200);
        EXPECT_EQ(scaled.form.clientWidth(), 120);
    }
}

// The frame is the window manager's, in screen pixels: an outer size asked for still
// holds it, and the client gets the whole layout pixels left.
TEST(ScaleTest, OuterSizeHoldsTheFrameInScreenPixels) {
    Headless headless(2);
    headless.setFrame({1, 24, 1, 1});
    Form form(headless.app());
    form.setWidth(167);
    form.setHeight(153);
    form.show();
    EXPECT_EQ(form.clientWidth(), 166);   // (334 - 2) / 2
    EXPECT_EQ(form.clientHeight(), 140);  // (306 - 25) / 2, rounded down
    EXPECT_EQ(form.width(), 167);
    EXPECT_EQ(form.height(), 153);
}

// Every screen pixel of a layout pixel's block, on both sides of the client's origin,
// reaches the control as that one layout pixel.
TEST(ScaleTest, PointerPositionsInOneBlockMapToOneLayoutPixel) {
    constexpr int kScale = 3;
    ScaledForm scaled(kScale, {1, 24, 1, 1});
    Picture tile(scaled.form);
    tile.setBounds({10, 20, 33, 33});
    MouseLog log;
    log.watch(tile, "tile");
    scaled.headless.press(scaled.onScreen({15, 25}));
    std::vector<MouseRecord> expected{{"tile", 'D', MouseButton::Left, {5, 5}}};
    for (Point client : {Point{15, 25}, Point{-1, -1}, Point{-2, 0}})
        for (int dx = 0; dx < kScale; ++dx)
            for (int dy = 0; dy < kScale; ++dy) {
                scaled.headless.move(scaled.onScreen(client, {dx, dy}));
                expected.push_back({"tile", 'M', MouseButton::Left, client - Point{10, 20}});
            }
    EXPECT_EQ(log.records(), expected);
}

TEST(ScaleTest, AMoveRepaintsAndPresentsOnlyTheScreenPixelsOfTheOldAndNewPlace) {
    ScaledForm scaled(2);
    Picture tile(scaled.form);
    tile.setBounds({10, 20, 33, 33});
    tile.setPicture(std::make_shared<const Image>(33, 33, kWhite.pixel()));
    scaled.headless.settle();
    tile.setLeft(70);
    scaled.headless.settle();
    EXPECT_EQ(scaled.headless.lastPresent(scaled.form), (std::vector<Rect>{{20, 40, 66, 66}, {140, 40, 66, 66}}));
    EXPECT_EQ(scaled.form.surface().at(140, 40), kWhite.pixel());
    EXPECT_EQ(scaled.form.surface().at(139, 40), scaled.form.color().pixel());
}

// A line of the canvas is the line at scale 1 with each pixel grown into a block.
TEST(ScaleTest, CanvasLinesAreMagnifiedExactly) {
    ScaledForm one(1), two(2);
    for (ScaledForm* scaled : {&one, &two}) {
        scaled->form.canvas().pen() = {kWhite, 2};
        scaled->form.canvas().moveTo(10, 5);
        scaled->form.canvas().lineTo(60, 70);
        scaled->headless.settle();
    }
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 240; ++x)
            ASSERT_EQ(two.form.surface().at(x, y), one.form.surface().at(x / 2, y / 2)) << Point{x, y};
}

// A web page turned or zoomed asks for another scale: every form follows, shown or not,
// and keeps its layout; the frame grows with the scale and the outer size still holds it.
TEST(ScaleTest, AScaleChangeRescalesEveryFormAndKeepsTheLayout) {
    Headless headless(1);
    headless.setFrame({2, 24, 2, 2});
    Form shown(headless.app()), hidden(headless.app());
    for (Form* form : {&shown, &hidden}) {
        form->setLeft(90);
        form->setTop(82);
        form->setWidth(167);
        form->setHeight(153);
    }
    Picture tile(shown);
    tile.setBounds({10, 20, 33, 33});
    shown.show();
    headless.settle();
    MouseLog log;
    log.watch(tile, "tile");

    headless.changeScale(2);
    EXPECT_EQ(headless.app().scale(), 2);
    EXPECT_EQ(shown.frame(), (FrameInsets{4, 48, 4, 4}));
    EXPECT_EQ(shown.clientWidth(), 163);  // (167 - 4) at either scale
    EXPECT_EQ(shown.clientHeight(), 127);
    EXPECT_EQ(shown.width(), 167);
    EXPECT_EQ(shown.height(), 153);
    EXPECT_EQ(shown.screenClientRect(), (Rect{184, 212, 326, 254}));
    EXPECT_EQ(headless.lastPresent(shown), (std::vector<Rect>{{0, 0, 326, 254}}));
    // Never shown, so no frame known: the outer size is all client, and no pixels kept.
    EXPECT_EQ(hidden.scale(), 2);
    EXPECT_EQ(hidden.clientWidth(), 167);
    EXPECT_TRUE(hidden.surface().empty());

    headless.press({184 + 15 * 2 + 1, 212 + 25 * 2 + 1});
    EXPECT_EQ(log.records(), (std::vector<MouseRecord>{{"tile", 'D', MouseButton::Left, {5, 5}}}));
}

TEST(ScaleTest, AScaleChangeStillKeepsEveryFormOnTheScreen) {
    Headless headless(1);
    headless.setScreen({0, 0, 1000, 600});
    Form form(headless.app());
    placeForm(form, {200, 100, 120, 80});
    form.show();
    headless.changeScale(4);
    EXPECT_EQ(form.scale(), 3);  // 4 would reach 1280 across
}

struct FitCase {
    const char* name;
    int asked;
    Rect screen;
    int settled;
};

std::ostream& operator<<(std::ostream& out, const FitCase& c) { return out << c.name; }

// The form covers 200..320 across and 100..180 down in layout pixels.
const FitCase kFitCases[] = {
    {"asked_scale_fits", 3, {0, 0, 960, 540}, 3},
    {"too_big_for_the_screen_takes_the_largest_that_fits", 4, {0, 0, 1000, 600}, 3},
    {"nothing_fits_but_one", 2, {0, 0, 400, 300}, 1},
    {"no_screen_known_means_no_limit", 5, {}, 5},
    {"nothing_asked_is_one", 0, {0, 0, 4000, 4000}, 1},
};

class ScaleFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScaleFit, SettlesOnTheLargestScaleUpToTheAskedOneThatKeepsEveryFormOnTheScreen) {
    Headless headless(GetParam().asked);
    headless.setScreen(GetParam().screen);
    Form form(headless.app()), hidden(headless.app());
    hidden.setClientWidth(10);  // a hidden form counts too: it may be shown later
    hidden.setClientHeight(10);
    placeForm(form, {200, 100, 120, 80});
    form.show();
    EXPECT_EQ(headless.app().scale(), GetParam().settled);
    EXPECT_EQ(form.scale(), GetParam().settled);
    EXPECT_EQ(hidden.scale(), GetParam().settled);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaleFit, ::testing::ValuesIn(kFitCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::testing
