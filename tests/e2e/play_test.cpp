// The real program under Xvfb and openbox, played the way a child plays: real pointer
// events only, and every judgement made from screenshots. Waits for what it can see,
// with generous limits; on failure it says what it saw and keeps the screenshot. Played
// once on an ordinary screen and once on one that asks for 200 % (Xft.dpi 192), where
// every layout pixel is two screen pixels each way; and a wrong drop once more with no
// window manager at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "tests/e2e/board_player.h"
#include "tests/support/param_name.h"

namespace e2e {
namespace {

struct Screen {
    const char* name;
    int scale;                 // what the program should settle on
    harness::ScreenSize size;  // large enough for the windows at that scale
    const char* resources;     // loaded into the server before the program starts
};

std::ostream& operator<<(std::ostream& out, const Screen& s) { return out << s.name; }

const Screen kScreens[] = {
    {"at_96_dpi", 1, {800, 600}, ""},
    {"at_192_dpi", 2, {1600, 1000}, "Xft.dpi: 192\n"},
};

class Player : public ::testing::Test, protected BoardPlayer {
protected:
    Player(const Screen& screen, WindowManager manager)
        : BoardPlayer(screen.size, screen.resources, manager, screen.scale) {}

    void SetUp() override {
        if (!HaveTools({"Xvfb", "openbox", "xdotool"})) GTEST_SKIP() << "needs Xvfb, openbox and xdotool";
        ASSERT_TRUE(x.ok()) << "could not start Xvfb: " << x.failure();
        program = x.start({PIYOPOKO_BINARY});
    }
};

class PlayTest : public Player, public ::testing::WithParamInterface<Screen> {
protected:
    PlayTest() : Player(GetParam(), WindowManager::Openbox) {}
};

TEST_P(PlayTest, AChildPlaysTheGame) {
    board = Window(std::string(facts::kMainWindow.caption));
    ASSERT_EQ(board.width, facts::kClientWidth * GetParam().scale);
    ASSERT_EQ(board.height, facts::kClientHeight * GetParam().scale);
    PlayARound();

    // Closing the board ends the program.
    ClickCloseBox(board);
    ExpectEndsWithStatusZero("its window was closed", 20);
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayTest, ::testing::ValuesIn(kScreens), test_support::ParamName{});

// With no window manager, a window going away leaves the one under it to repaint what it
// uncovered, told only that it was uncovered.
class BareDisplay : public Player {
protected:
    BareDisplay() : Player(kScreens[0], WindowManager::NoneRunning) {}

    // How many of the grid's lines the shot does not show at their midpoints.
    int LinesMissing(const Shot& shot) const {
        int missing = 0;
        for (const facts::Line& line : facts::kGridLines)
            missing += shot.at(OnBoard((line.x1 + line.x2) / 2, (line.y1 + line.y2) / 2)) != kWhite;
        return missing;
    }
};

TEST_F(BareDisplay, TheBoxLinesStayWhenTheMaroonWindowGoes) {
    board = Window(std::string(facts::kMainWindow.caption));
    int a = 0;
    Expect("the board with its boxes and apples", [&](const Shot& shot) {
        a = ReadProblem(shot).first;
        return LinesMissing(shot) == 0 && a >= 1;
    });
    const int wrong = WrongFirstDigit(a);
    DragDigit(wrong, FirstRowHome(wrong), IntoBox(1));
    const WindowInfo maroon = ExpectTheMaroonWindow("the maroon window");

    // A point of the board under the maroon window: it turns green once the board has
    // answered the uncovering, and the next tick, up to half a second later, would
    // draw the lines again, so the shots follow each other with no pause.
    const int left = std::max(board.client.x, maroon.client.x);
    const int right = std::min(board.client.x + board.width, maroon.client.x + maroon.width);
    const int top = std::max(board.client.y, maroon.client.y);
    const int bottom = std::min(board.client.y + board.height, maroon.client.y + maroon.height);
    if (left >= right || top >= bottom) Fail("the maroon window does not lie over the board");
    const Point uncovered{(left + right) / 2, (top + bottom) / 2};
    ClickOk(maroon);
    if (!x.waitFor([&](const Shot& shot) { return shot.at(uncovered) == kBoardGreen; }, 20, 0))
        Fail("did not see the board where the maroon window was");
    if (const int missing = LinesMissing(x.lastShot()); missing > 0)
        Fail(std::to_string(missing) + " of the box lines gone with the maroon window");
}

}  // namespace
}  // namespace e2e
