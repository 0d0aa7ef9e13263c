// A board taken to a screen of another density (a projector beside a laptop), as Windows
// does it: it moves and sizes the window there while the person is still moving it, and
// the layer hears of it only once the move is over. Each window must stay wholly on a
// screen, each on its own.
#include <gtest/gtest.h>

#include "platform/gui/form.h"
#include "platform/testing/headless.h"

namespace platform::testing {
namespace {

constexpr Rect kLaptop{0, 0, 1920, 1040}, kProjector{1920, 0, 1920, 1040};
constexpr FrameInsets kFrame{1, 24, 1, 1};

// A client area on the screen whose outer corner is (x, y), even, as the layer keeps
// places in layout pixels.
constexpr Rect clientAt(int x, int y, int width, int height) {
    return {x + kFrame.left, y + kFrame.top, width, height};
}

class MovedToAProjector : public ::testing::Test {
protected:
    MovedToAProjector() {
        headless.setFrame(kFrame);
        headless.setScreens({kLaptop, kProjector});
        headless.setScreen(kLaptop);  // the board's, as the backend tells it
        board.setLeft(233);
        board.setTop(107);
        board.setClientWidth(464);
        board.setClientHeight(281);
        board.show();
        // A feedback window, hidden, at its own place on the laptop.
        feedback.setLeft(300);
        feedback.setTop(200);
        feedback.setWidth(300);
        feedback.setHeight(200);
        feedback.setOwner(&board);
        headless.settle();
        shownAt = headless.windowClientRect(board);
    }

    // The board now on the projector, which asks for `scale`.
    void takeTheBoardThere(int scale, Rect client, std::vector<Rect> further = {}) {
        headless.setScreen(kProjector);
        headless.moveToDensity(board, scale, client, std::move(further));
    }

    Headless headless{1};
    Form board{headless.app()};
    Form feedback{headless.app()};
    Rect shownAt;
};

// The projector's scale, though the feedback windows lie on the laptop: they fit there
// at it, at their places.
TEST_F(MovedToAProjector, TheBoardTakesTheScaleOfItsScreenAndStaysWhereItWasPut) {
    const Rect client = clientAt(2400, 300, 928, 562);
    takeTheBoardThere(2, client);
    EXPECT_EQ(headless.app().scale(), 2);
    EXPECT_EQ(board.screenClientRect(), client);
    EXPECT_EQ(board.left(), 1200);
    EXPECT_EQ(board.clientWidth(), 464);
    EXPECT_EQ(headless.windowClientRect(board), shownAt);  // asked to go nowhere
    EXPECT_EQ(feedback.scale(), 2);
    EXPECT_EQ(feedback.left(), 300);
}

// Moved on before the layer heard of any of it: it is where it went, not where Windows
// first put it.
TEST_F(MovedToAProjector, AMoveThatWentOnLeavesTheBoardWhereItWent) {
    const Rect first = clientAt(2000, 200, 928, 562), last = clientAt(2600, 400, 928, 562);
    takeTheBoardThere(2, first, {clientAt(2300, 300, 928, 562), last});
    EXPECT_EQ(board.screenClientRect(), last);
    EXPECT_EQ(headless.windowClientRect(board), shownAt);
    EXPECT_EQ(board.clientWidth(), 464);
}

// Where the window system left it at another size than the scale's, that size is asked
// for, at the place the last move told.
TEST_F(MovedToAProjector, ASizeStillOwedIsAskedForWhereTheBoardWent) {
    const Rect first = clientAt(2000, 200, 464, 281), last = clientAt(2600, 400, 464, 281);
    takeTheBoardThere(2, first, {last});
    EXPECT_EQ(headless.windowClientRect(board), clientAt(2600, 400, 928, 562));
    EXPECT_EQ(board.clientWidth(), 464);
    EXPECT_EQ(board.clientHeight(), 281);
    EXPECT_EQ(board.surface().width(), 928);
}

// A feedback window that would cross from the laptop onto the projector at the new
// scale holds the scale down: every window stays wholly on a screen, at its place. The
// board, sized by the window system for the scale it did not get, is sized back.
TEST_F(MovedToAProjector, AFeedbackWindowThatWouldCrossOntoTheProjectorHoldsTheScaleDown) {
    feedback.setLeft(850);  // 1700 to 2300 at scale 2
    takeTheBoardThere(2, clientAt(2400, 300, 928, 562));
    EXPECT_EQ(headless.app().scale(), 1);
    EXPECT_EQ(feedback.left(), 850);
    EXPECT_EQ(headless.windowClientRect(board), clientAt(2400, 300, 464, 281));
}

}  // namespace
}  // namespace platform::testing
