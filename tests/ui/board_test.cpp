// The board as a child sees it: pixels read back from the headless windows.
#include "tests/support/board_facts.h"
#include "pictures/pictures.h"
#include "tests/ui/program_fixture.h"

namespace ui::testing {
namespace {

namespace facts = board_facts;
using game::Tile;

// The first pixel of the picture that has exactly this colour.
Point FirstPixelOf(const pictures::Bitmap& picture, std::uint32_t rgb) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.at(x, y) == (0xFF000000u | rgb)) return {x, y};
    ADD_FAILURE() << "colour not in picture";
    return {0, 0};
}

using facts::kAppleGreen;
using facts::kAppleRed;
using facts::kCatOrange;
using facts::kWhite;
constexpr std::uint32_t kBoard = facts::kMainWindow.colour;

TEST_F(ProgramTest, StartsWithTheFirstProblemsApplesAndEveryTileHome) {
    const Point red = FirstPixelOf(pictures::RedApple(), kAppleRed);
    const Point green = FirstPixelOf(pictures::GreenApple(), kAppleGreen);
    const int a = state().AddendA, b = state().AddendB;
    for (int slot = 0; slot < static_cast<int>(facts::kSlots.size()); ++slot) {
        const facts::Slot& fact = facts::kSlots[slot];
        const std::uint32_t expected = slot < a ? kAppleRed : slot < a + b ? kAppleGreen : kBoard;
        const Point at = slot < a ? red : green;
        EXPECT_EQ(BoardPixel(fact.left + at.x, fact.top + at.y), expected) << fact.control << " of " << a << "+" << b;
    }
    for (int i = 0; i < static_cast<int>(facts::kTiles.size()); ++i) {
        const platform::Picture& tile = Form1->TileImage(static_cast<Tile>(i));
        EXPECT_EQ(tile.left(), facts::kTiles[i].homeLeft) << facts::kTiles[i].control;
        EXPECT_EQ(tile.top(), facts::kTiles[i].homeTop) << facts::kTiles[i].control;
    }
    EXPECT_EQ(BoardPixel(5, 5), kBoard);
    EXPECT_FALSE(Form2->visible());
    EXPECT_FALSE(Form3->visible());
}

void ExpectFiveWhiteBoxes() {
    const auto pixel = [](int x, int y) { return Form1->surface().at(x, y) & 0xFFFFFF; };
    for (int x : {70, 130, 190, 250, 310, 370}) EXPECT_EQ(pixel(x, 115), kWhite) << "vertical at " << x;
    for (int y : {80, 150}) EXPECT_EQ(pixel(220, y), kWhite) << "horizontal at " << y;
    EXPECT_EQ(pixel(100, 115), kBoard);
}

// The boxes drawn while the board is created are not seen: they are drawn again as soon
// as it is on screen, not half a second later with the first tick.
TEST_F(ProgramTest, TheBoxesShowWithTheBoardBeforeAnyTick) {
    ASSERT_EQ(driver().now(), 0);
    ExpectFiveWhiteBoxes();
}

// Every tick draws the boxes again; over boxes already there it changes nothing, and an
// idle board sends nothing to the screen. Once a tile has covered a line and gone, the
// next tick brings the line back.
TEST_F(ProgramTest, AnIdleBoardPresentsNothingUntilALineNeedsDrawingAgain) {
    driver().advance(5 * game::kTickMillis);
    const int presents = driver().presentCount(*Form1);
    driver().advance(10 * game::kTickMillis);
    EXPECT_EQ(driver().presentCount(*Form1), presents);
    platform::Picture& tile = Form1->TileImage(static_cast<Tile>(0));
    tile.setBounds({55, 100, 33, 33});  // over the first box's left line
    tile.setBounds({facts::kTiles[0].homeLeft, facts::kTiles[0].homeTop, 33, 33});
    driver().settle();
    EXPECT_EQ(Form1->surface().at(70, 115) & 0xFFFFFF, facts::kMainWindow.colour);
    driver().advance(game::kTickMillis);
    ExpectFiveWhiteBoxes();
}

// A repaint erases the lines; the next tick draws them again, and they must then stay.
TEST_F(ProgramTest, FirstTickDrawsTheFiveWhiteBoxes) {
    Form1->invalidate();
    driver().advance(500);
    ExpectFiveWhiteBoxes();
}

TEST_F(ProgramTest, TileDigitsShowWhiteOnTheBoard) {
    for (const facts::Tile& tile : facts::kTiles) {
        if (tile.symbol < '0' || tile.symbol > '9') continue;
        const Point ink = FirstPixelOf(pictures::Digit(tile.symbol - '0'), kWhite);
        EXPECT_EQ(BoardPixel(tile.homeLeft + ink.x, tile.homeTop + ink.y), kWhite) << tile.control;
    }
}

TEST_F(ProgramTest, SolvedProblemShowsTheCatForTwoSecondsThenANewProblem) {
    driver().advance(500);
    SolveCurrentProblem();
    ASSERT_EQ(state().AllCorrect, 1);
    EXPECT_FALSE(Form3->visible());

    driver().advance(500);
    ASSERT_TRUE(Form2->visible());
    const Point orange = FirstPixelOf(pictures::Cat(), kCatOrange);
    const facts::Picture& cat = facts::kFeedbackPictures[0];
    EXPECT_EQ(Form2->surface().at(cat.left + orange.x, cat.top + orange.y) & 0xFFFFFF, kCatOrange);

    driver().advance(1500);
    EXPECT_TRUE(Form2->visible());
    driver().advance(500);
    EXPECT_FALSE(Form2->visible());
    EXPECT_EQ(state().AllCorrect, 0);
    for (int i = 0; i < static_cast<int>(facts::kTiles.size()); ++i) {
        EXPECT_EQ(Form1->TileImage(static_cast<Tile>(i)).left(), facts::kTiles[i].homeLeft) << facts::kTiles[i].control;
        EXPECT_EQ(Form1->TileImage(static_cast<Tile>(i)).top(), facts::kTiles[i].homeTop) << facts::kTiles[i].control;
    }
    EXPECT_EQ(Form1->Edit2().text(), "0");
    EXPECT_EQ(BoardPixel(80, 100), kBoard);
}

TEST_F(ProgramTest, WrongDropShowsForm3AndOkHidesIt) {
    const Tile wrong = static_cast<Tile>(state().AddendA == 9 ? 1 : state().AddendA + 1);
    Drag(wrong, 80, 100);
    ASSERT_TRUE(Form3->visible());
    EXPECT_EQ(Form3->surface().at(2, 2) & 0xFFFFFF, facts::kFeedbackWindows[1].colour);

    const platform::Button& ok = Form3->Button1();
    driver().press(OnForm(*Form3, ok.left() + 10, ok.top() + 10));
    driver().release(OnForm(*Form3, ok.left() + 10, ok.top() + 10));
    EXPECT_FALSE(Form3->visible());
    EXPECT_EQ(state().Left(wrong), 80);
    EXPECT_EQ(state().Top(wrong), 100);
}

TEST_F(ProgramTest, RightButtonDragsToo) {
    Drag(Tile::Image22, 130, 100, platform::MouseButton::Right);
    EXPECT_EQ(state().Left(Tile::Image22), 130);
    EXPECT_EQ(state().BoxDone[1], 1);
    EXPECT_EQ(state().Dragging, 0);
}

TEST_F(ProgramTest, TileReleasedOutsideTheWindowComesHome) {
    driver().press(OnBoard(416 + 16, 192 + 16));
    driver().move(OnBoard(-200, 500));
    EXPECT_EQ(Form1->TileImage(Tile::Image22).left(), -216);
    driver().release(OnBoard(-200, 500));
    EXPECT_EQ(Form1->TileImage(Tile::Image22).left(), 416);
    EXPECT_EQ(Form1->TileImage(Tile::Image22).top(), 192);
}

// Another window takes the capture, or the browser cancels the pointer: the tile goes
// home, as from a release outside the window, and nothing is judged.
TEST_F(ProgramTest, ADragWhoseCaptureIsLostPutsTheTileHome) {
    driver().press(OnBoard(416 + 16, 192 + 16));
    const facts::DropPoint plus = facts::kBoxDrops[1];
    driver().move(OnBoard(plus.left + 16, plus.top + 16));
    ASSERT_EQ(Form1->TileImage(Tile::Image22).left(), plus.left);
    driver().loseCapture();
    EXPECT_EQ(Form1->TileImage(Tile::Image22).left(), 416);
    EXPECT_EQ(Form1->TileImage(Tile::Image22).top(), 192);
    EXPECT_EQ(state().Dragging, 0);
    EXPECT_EQ(state().BoxDone[1], 0);
    EXPECT_FALSE(Form3->visible());
}

TEST_F(ProgramTest, TickDuringADragPutsTheTileHomeAndTheNextMoveBringsItBack) {
    SolveCurrentProblem();
    driver().advance(1500);  // ticks 1 to 3
    const Tile held = Tile::Image2;
    driver().press(OnBoard(16 + 16, 192 + 16));
    driver().move(OnBoard(300, 60));
    driver().advance(500);  // tick 4: a new problem puts every tile home
    EXPECT_EQ(Form1->TileImage(held).left(), 16);
    EXPECT_EQ(state().Dragging, 1);
    driver().move(OnBoard(301, 60));
    EXPECT_EQ(Form1->TileImage(held).left(), 301 - 16);
    EXPECT_EQ(Form1->TileImage(held).top(), 60 - 16);
}

TEST_F(ProgramTest, ClosingAFeedbackWindowOnlyHidesItAndClosingTheBoardEndsTheProgram) {
    Drag(static_cast<Tile>(state().AddendA == 9 ? 1 : state().AddendA + 1), 80, 100);
    ASSERT_TRUE(Form3->visible());
    driver().closeBox(*Form3);
    EXPECT_FALSE(Form3->visible());
    EXPECT_FALSE(program().ended());
    driver().closeBox(*Form1);
    EXPECT_TRUE(program().ended());
}

TEST_F(ProgramTest, FeedbackWindowsStayAboveTheBoard) {
    EXPECT_EQ(Form2->owner(), Form1);
    EXPECT_EQ(Form3->owner(), Form1);
}

}  // namespace
}  // namespace ui::testing
