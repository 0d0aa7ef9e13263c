// Top-level forms: closing, visibility, stacking and the window manager's frame.
#include "tests/platform/headless_fixture.h"
#include "tests/platform/mouse_log.h"

namespace platform::testing {
namespace {

using FormTest = HeadlessTest;

TEST_F(FormTest, ClosingTheMainFormEndsTheProgram) {
    driver().closeBox(main);
    EXPECT_TRUE(app.terminated());
    EXPECT_FALSE(main.visible());
}

TEST_F(FormTest, ClosingAnotherFormOnlyHidesIt) {
    // The fixture owns the form for the whole test, so the reference stays good after the close
    // box hides it and it can be shown again.
    Form& feedback = addForm({20, 300, 160, 160}, kMaroon);
    driver().closeBox(feedback);
    EXPECT_FALSE(app.terminated());
    EXPECT_FALSE(feedback.visible());
    EXPECT_TRUE(main.visible());
    feedback.show();
    EXPECT_TRUE(feedback.visible());
}

TEST_F(FormTest, ShowingAShownFormChangesNothing) {
    Form& feedback = addForm({20, 300, 160, 160}, kMaroon);
    feedback.show();
    // addForm has already shown and settled the form, so an area waiting for paint here could only
    // come from the second show.
    EXPECT_TRUE(feedback.invalidRects().empty());
    feedback.hide();
    feedback.hide();
    EXPECT_FALSE(feedback.visible());
}

// A window that may never come up costs no pixels and no painting; shown, it is painted
// whole, and what was drawn on it while hidden is not there.
TEST_F(FormTest, AHiddenFormKeepsNoPixelsUntilShown) {
    // makeForm leaves the form hidden, where addForm would show and settle it before anything is
    // drawn.
    Form& feedback = makeForm();
    feedback.setClientWidth(100);
    feedback.setClientHeight(80);
    feedback.setColor(kMaroon);
    addPicture(feedback, {10, 10, 20, 20}, kWhite);
    feedback.canvas().pen() = {kWhite, 1};
    feedback.canvas().moveTo(0, 50);
    feedback.canvas().lineTo(100, 50);
    driver().settle();
    EXPECT_TRUE(feedback.surface().empty());

    feedback.show();
    driver().settle();
    ASSERT_EQ(feedback.surface().width(), 100);
    EXPECT_EQ(feedback.surface().at(15, 15), kWhite.pixel());
    // The line drawn while hidden ran along y = 50 through this point, so the form's own colour
    // here proves that it was lost.
    EXPECT_EQ(feedback.surface().at(50, 50), kMaroon.pixel());
}

TEST_F(FormTest, OwnedFormStaysAboveItsOwnerWhenTheOwnerIsClicked) {
    // Covers the top left 100 x 100 of the main form's client area, so (300, 200) reaches the
    // board alone and (50, 50) lies on both forms.
    Form& feedback = addForm({kMainOrigin.x, kMainOrigin.y, 100, 100}, kMaroon);
    feedback.setOwner(&main);
    MouseLog log;
    log.watch(addPicture(main, {0, 0, 464, 281}, kWhite), "board");
    log.watch(addPicture(feedback, {0, 0, 100, 100}, kWhite), "feedback");

    driver().press(onMain(300, 200));
    driver().release(onMain(300, 200));
    driver().press(onMain(50, 50));
    // Press, release and press make three records; the last one tells which form was on top after
    // the click on the owner.
    ASSERT_EQ(log.records().size(), 3u);
    EXPECT_EQ(log.records().back().control, "feedback");
}

TEST_F(FormTest, NewerShownFormIsOnTopOfAnUnownedOne) {
    MouseLog log;
    Form& first = addForm({0, 0, 100, 100}, kWhite);
    Form& second = addForm({50, 50, 100, 100}, kWhite);
    log.watch(addPicture(first, {0, 0, 100, 100}, kWhite), "first");
    log.watch(addPicture(second, {0, 0, 100, 100}, kWhite), "second");
    // The forms overlap from 50 to 99 on both axes, so either could take a press at (75, 75).
    driver().press({75, 75});
    driver().release({75, 75});
    first.hide();
    first.show();
    driver().press({75, 75});
    ASSERT_EQ(log.records().size(), 3u);
    EXPECT_EQ(log.records().front().control, "second");
    EXPECT_EQ(log.records().back().control, "first");
}

// With a frame of 4 pixels around and a 24-pixel caption bar.
class FramedFormTest : public HeadlessTest {
protected:
    FramedFormTest() {
        // The form member is bound before this body runs but is not shown yet, so the frame is in
        // place before its first show.
        driver().setFrame({4, 24, 4, 4});
        form.setLeft(90);
        form.setTop(82);
    }
    Form& form = makeForm();
};

TEST_F(FramedFormTest, OuterSizeAskedIsTheOuterSizeShown) {
    form.setWidth(167);
    form.setHeight(153);
    form.show();
    EXPECT_EQ(form.width(), 167);
    EXPECT_EQ(form.height(), 153);
    // The frame comes off the outer size: 167 - 4 - 4 = 159 across and 153 - 24 - 4 = 125 down.
    // The client origin is the outer corner moved in by the left and top insets, (90 + 4, 82 +
    // 24).
    EXPECT_EQ(form.clientWidth(), 159);
    EXPECT_EQ(form.clientHeight(), 125);
    EXPECT_EQ(form.surface().width(), 159);
    EXPECT_EQ(form.clientOrigin(), (Point{94, 106}));
    EXPECT_EQ(form.left(), 90);
}

TEST_F(FramedFormTest, ClientSizeAskedIsKept) {
    form.setClientWidth(464);
    form.setClientHeight(281);
    form.show();
    EXPECT_EQ(form.clientWidth(), 464);
    // Here the frame is added outside the client: 464 + 8 = 472 and 281 + 28 = 309.
    EXPECT_EQ(form.width(), 472);
    EXPECT_EQ(form.height(), 309);
}

TEST_F(FramedFormTest, MousePositionsCountFromTheClientArea) {
    form.setClientWidth(100);
    form.setClientHeight(100);
    form.show();
    MouseLog log;
    log.watch(addPicture(form, {0, 0, 100, 100}, kWhite), "picture");
    // The client area starts at (94, 106) on the screen; counted from the outer corner, this press
    // would read (11, 33).
    driver().press({94 + 7, 106 + 9});
    ASSERT_EQ(log.records().size(), 1u);
    EXPECT_EQ(log.records().front().at, (Point{7, 9}));
}

}  // namespace
}  // namespace platform::testing
