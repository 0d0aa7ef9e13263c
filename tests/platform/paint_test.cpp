// Invalidation and repainting: what a change marks invalid, what a repaint erases, and
// how pictures and lines land on the surface.
#include <functional>

#include "tests/platform/headless_fixture.h"
#include "tests/support/param_name.h"
#include "platform/gui/canvas.h"
#include "platform/gui/label.h"

namespace platform::testing {
namespace {

// The tile covers x 100 to 132 and y 40 to 72; 133 and 73 are already outside. The strips expected
// below are cut from these edges.
constexpr Rect kStart{100, 40, 33, 33};

// One change to a tile that starts at kStart and the areas it must yield. The two suites below
// share the type: one compares the areas marked invalid, the other the areas presented.
struct InvalidationCase {
    const char* name;
    std::function<void(Picture&)> change;
    // Compared as a vector, so order counts: what the tile leaves comes first, its new place last.
    std::vector<Rect> expected;
};

std::ostream& operator<<(std::ostream& out, const InvalidationCase& c) { return out << c.name; }

// A moved tile marks the uncovered part of its old square in strips that do not overlap. From
// (100, 40) to (104, 44) that is a top strip 33 by 4, then a left strip 4 wide and 33 - 4 = 29
// high, so the corner is counted once. The last case is cut at the 464 by 281 client area: 464 -
// 450 = 14 across, 281 - 270 = 11 down.
const InvalidationCase kInvalidationCases[] = {
    {"far_move_dirties_old_and_new_only", [](Picture& p) { p.setLeft(300); }, {kStart, {300, 40, 33, 33}}},
    {"one_pixel_move_dirties_the_strip_left_and_the_new_place", [](Picture& p) { p.setTop(41); },
     {{100, 40, 33, 1}, {100, 41, 33, 33}}},
    {"move_down_and_right_dirties_each_pixel_once", [](Picture& p) { p.setBounds({104, 44, 33, 33}); },
     {{100, 40, 33, 4}, {100, 44, 4, 29}, {104, 44, 33, 33}}},
    {"move_up_and_left_dirties_each_pixel_once", [](Picture& p) { p.setBounds({96, 36, 33, 33}); },
     {{100, 69, 33, 4}, {129, 40, 4, 29}, {96, 36, 33, 33}}},
    {"hiding_dirties_its_place", [](Picture& p) { p.setVisible(false); }, {kStart}},
    {"same_place_dirties_nothing", [](Picture& p) { p.setLeft(100); }, {}},
    {"new_picture_dirties_its_place", [](Picture& p) { p.setPicture(solidImage(5, 5, kBlack)); }, {kStart}},
    {"moving_off_the_form_dirties_only_what_is_on_it", [](Picture& p) { p.setBounds({450, 270, 33, 33}); },
     {kStart, {450, 270, 14, 11}}},
};

class Invalidation : public HeadlessTest, public ::testing::WithParamInterface<InvalidationCase> {};

TEST_P(Invalidation, ChangeMarksExactlyItsAreas) {
    Picture& picture = addPicture(main, kStart, kWhite);
    // Paints what adding the tile marked, so that only the change's own areas are pending. No
    // settle may follow the change here, as painting would use up the list being compared.
    driver().settle();
    GetParam().change(picture);
    EXPECT_EQ(main.invalidRects(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Changes, Invalidation, ::testing::ValuesIn(kInvalidationCases),
                         test_support::ParamName{});

// What goes out once a change is painted: a tile moved a little goes out as one
// rectangle around its old and new squares; places far apart go out apart.
const InvalidationCase kPresentCases[] = {
    {"a_small_move_presents_one_rectangle_round_both_squares", [](Picture& p) { p.setBounds({104, 44, 33, 33}); },
     {{100, 40, 37, 37}}},
    {"a_far_move_presents_both_squares_apart", [](Picture& p) { p.setLeft(300); }, {kStart, {300, 40, 33, 33}}},
    {"a_move_by_half_a_square_presents_each_area", [](Picture& p) { p.setBounds({116, 56, 33, 33}); },
     {{100, 40, 33, 16}, {100, 56, 16, 17}, {116, 56, 33, 33}}},
};

class Presenting : public HeadlessTest, public ::testing::WithParamInterface<InvalidationCase> {};

TEST_P(Presenting, ChangePresentsItsAreas) {
    Picture& picture = addPicture(main, kStart, kWhite);
    driver().settle();
    GetParam().change(picture);
    // This second settle paints the change and sends it out; the first took the tile's initial
    // painting out of the way.
    driver().settle();
    // For the small move the box round both squares has 37 * 37 = 1369 pixels against 1337 in the
    // separate areas, and goes out whole. For the half-square move it would have 49 * 49 = 2401
    // against 1889, and the areas stay separate.
    EXPECT_EQ(driver().lastPresent(main), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Changes, Presenting, ::testing::ValuesIn(kPresentCases), test_support::ParamName{});

class PaintTest : public HeadlessTest {
protected:
    // Reads the pixels kept for the form, so a canvas line shows here at once, while a changed
    // control shows only after a settle.
    Pixel at(int x, int y) const { return main.surface().at(x, y); }
    void drawLine(Point from, Point to, int width = 1) {
        main.canvas().pen() = {kWhite, width};
        main.canvas().moveTo(from.x, from.y);
        main.canvas().lineTo(to.x, to.y);
    }
};

TEST_F(PaintTest, RepaintErasesLinesOnlyWhereItRepaints) {
    Picture& tile = addPicture(main, kStart, kBlack);
    driver().settle();
    // Drawn after the tile is painted, so the line lies over it. It crosses both the old and the
    // new square, whose rows are 40 to 72.
    drawLine({0, 50}, {464, 50});
    tile.setLeft(250);
    driver().settle();
    for (int x = 0; x < 464; ++x) {
        // Lines are not redrawn by a repaint: the old place falls back to the form's colour, the
        // new one shows the tile, and the line survives everywhere else.
        const bool oldPlace = x >= 100 && x < 133, newPlace = x >= 250 && x < 283;
        const Pixel expected = newPlace ? kBlack.pixel() : oldPlace ? kBoard.pixel() : kWhite.pixel();
        ASSERT_EQ(at(x, 50), expected) << "x = " << x;
    }
}

// A control that only counts its paints.
class PaintCounter final : public Control {
public:
    using Control::Control;
    int paints() const { return paints_; }

protected:
    void paint(Painter&) const override { ++paints_; }

private:
    // Mutable because paint() is const.
    mutable int paints_ = 0;
};

// The window system lost what the window showed, not the pixels kept for it: they go to
// the screen again as they are, lines included, and no control is painted anew.
TEST_F(PaintTest, ExposePresentsTheKeptPixelsLinesIncluded) {
    PaintCounter counter(main);
    counter.setBounds({0, 0, 464, 281});
    driver().settle();
    ASSERT_EQ(counter.paints(), 1);
    drawLine({0, 10}, {464, 10});
    drawLine({0, 270}, {464, 270});
    // Sends the lines out first, so the present compared below can only be the one the expose
    // caused.
    driver().settle();

    driver().expose(main);

    EXPECT_EQ(at(5, 10), kWhite.pixel());
    EXPECT_EQ(at(460, 270), kWhite.pixel());
    EXPECT_EQ(driver().lastPresent(main), (std::vector<Rect>{{0, 0, 464, 281}}));
    EXPECT_EQ(counter.paints(), 1);
}

TEST_F(PaintTest, PictureTransparencyShowsTheFormColour) {
    auto image = std::make_shared<Image>(3, 1);
    image->at(0, 0) = kMaroon.pixel();
    image->at(1, 0) = 0x00FFFFFF;  // transparent, whatever its colour
    image->at(2, 0) = 0x80FFFFFF;  // half white
    addPicture(main, {10, 10, 33, 33}, kWhite).setPicture(image);
    driver().settle();
    EXPECT_EQ(at(10, 10), kMaroon.pixel());
    EXPECT_EQ(at(11, 10), kBoard.pixel());
    // Alpha 0x80 is 128 of 255. A channel at 0 under the white becomes 128 (0x80); one at 128
    // becomes 128 + 128 * 127 / 255, about 192 (0xC0).
    EXPECT_EQ(at(12, 10), 0xFF80C080u);
    EXPECT_EQ(at(13, 10), kBoard.pixel()) << "unscaled: the rest of the control shows the form";
    EXPECT_EQ(at(10, 11), kBoard.pixel());
}

TEST_F(PaintTest, EmptyPictureShowsNothingAndSharingDoesNotCopy) {
    Picture& holder = addPicture(main, {400, 10, 33, 33}, kMaroon);
    Picture& slot = addPicture(main, {10, 10, 33, 33}, kWhite);
    slot.setPicture(holder.picture());
    // Compares the pointers, not the pixels: both controls must hold the same image object.
    EXPECT_EQ(slot.picture().get(), holder.picture().get());
    Picture& empty = addPicture(main, {50, 10, 33, 33}, kWhite);
    // An image without pixels, not a null pointer. The control must then show the form, with
    // nothing left of its earlier white picture.
    empty.setPicture(std::make_shared<const Image>());
    driver().settle();
    EXPECT_EQ(at(20, 20), kMaroon.pixel());
    EXPECT_EQ(at(60, 20), kBoard.pixel());
}

struct PenCase {
    const char* name;
    Point from, to;
    int width;
    // Points just inside and just outside the line's edges; the rest of the line goes unchecked.
    std::vector<Point> covered, uncovered;
};

std::ostream& operator<<(std::ostream& out, const PenCase& c) { return out << c.name; }

// A pen of width 2 covers each point's own pixel and the one before it, both ways, and the end
// point is not stamped. Down from y 80 to 150 the stamps at 80 to 149 cover rows 79 to 149; up
// from 150 to 80 the stamps at 150 to 81 cover rows 150 to 80.
const PenCase kPenCases[] = {
    {"width2_vertical_covers_x_minus_1_and_x", {70, 80}, {70, 150}, 2, {{69, 80}, {70, 80}, {69, 149}, {70, 79}}, {{68, 100}, {71, 100}, {70, 150}}},
    {"width2_horizontal_covers_y_minus_1_and_y", {70, 80}, {370, 80}, 2, {{70, 79}, {70, 80}, {369, 80}}, {{100, 78}, {100, 81}, {370, 80}}},
    {"width1_end_point_excluded", {10, 10}, {20, 10}, 1, {{10, 10}, {19, 10}}, {{20, 10}, {10, 9}, {10, 11}}},
    {"width1_backwards", {20, 10}, {10, 10}, 1, {{20, 10}, {11, 10}}, {{10, 10}}},
    {"width2_upwards", {70, 150}, {70, 80}, 2, {{69, 150}, {70, 150}, {70, 80}}, {{70, 79}, {70, 151}, {71, 100}}},
    {"width1_diagonal", {10, 10}, {14, 14}, 1, {{10, 10}, {13, 13}}, {{14, 14}, {11, 10}}},
};

class PenTest : public PaintTest, public ::testing::WithParamInterface<PenCase> {};

TEST_P(PenTest, CoversThePixelsOfAWindowsStylePen) {
    const PenCase& c = GetParam();
    drawLine(c.from, c.to, c.width);
    for (Point p : c.covered) EXPECT_EQ(at(p.x, p.y), kWhite.pixel()) << p;
    for (Point p : c.uncovered) EXPECT_EQ(at(p.x, p.y), kBoard.pixel()) << p;
    // The pen rests on the end point although that pixel was left out, so a following line starts
    // there and fills it.
    EXPECT_EQ(main.canvas().penPosition(), c.to);
}

INSTANTIATE_TEST_SUITE_P(Lines, PenTest, ::testing::ValuesIn(kPenCases),
                         test_support::ParamName{});

TEST_F(PaintTest, LabelDrawsItsCaptionInsideItsBoundsOnly) {
    Label label(main);
    label.setBounds({16, 8, 20, 10});  // cuts the glyph off below
    label.setFont({"sans-serif", 29});
    label.setFontColor(kWhite);
    label.setCaption("ちがうよ");
    driver().settle();
    int white = 0;
    // The scan reaches well past the label, which ends at x 36 and y 18, so text spilling to the
    // right or below is caught.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            if (label.bounds().contains({x, y})) {
                // Inside the label some white is enough: which pixels a glyph covers depends on
                // the font.
                white += at(x, y) == kWhite.pixel();
                continue;
            }
            ASSERT_EQ(at(x, y), kBoard.pixel()) << Point{x, y};
        }
    EXPECT_GT(white, 0);
}

TEST_F(PaintTest, ALineDrawnAgainOverItselfPresentsNothing) {
    drawLine({10, 10}, {200, 10}, 3);
    driver().settle();
    // The count after the first line has gone out is the base for both comparisons below.
    const int presents = driver().presentCount(main);
    drawLine({10, 10}, {200, 10}, 3);
    driver().settle();
    EXPECT_EQ(driver().presentCount(main), presents);
    drawLine({10, 10}, {200, 11}, 3);  // one pixel more
    driver().settle();
    EXPECT_EQ(driver().presentCount(main), presents + 1);
}

// The first present of a form shown holds what its show handler drew as well: a board's
// grid is never on the screen without its lines.
TEST_F(PaintTest, AFormShownPresentsItsPictureAndItsShowHandlersLinesAtOnce) {
    Form& form = makeForm();
    form.setClientWidth(100);
    form.setClientHeight(60);
    form.setColor(kBoard);
    form.onShow = [](Form& shown) {
        shown.canvas().pen() = {kWhite, 2};
        shown.canvas().moveTo(10, 30);
        shown.canvas().lineTo(90, 30);
    };
    form.show();
    driver().settle();
    EXPECT_EQ(driver().presentCount(form), 1);
    // Presented areas are relative to the client area, so this equality also needs the form's
    // client area to start at the screen's (0, 0).
    EXPECT_EQ(driver().lastPresent(form), (std::vector<Rect>{{form.screenClientRect()}}));
    EXPECT_EQ(form.surface().at(50, 30), kWhite.pixel());
    EXPECT_EQ(form.surface().at(50, 10), kBoard.pixel());
}

TEST_F(PaintTest, LinesMayRunOffTheSurface) {
    // Both ends lie outside the 464 by 281 surface, so the line must be clipped at each end and
    // still pass through (100, 100).
    drawLine({-50, -50}, {600, 600}, 3);
    EXPECT_EQ(at(100, 100), kWhite.pixel());
}

}  // namespace
}  // namespace platform::testing
