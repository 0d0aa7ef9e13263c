// The real program under Xvfb and openbox, played the way a child plays: real pointer
// events only, and every judgement made from screenshots. Waits for what it can see,
// with generous limits; on failure it says what it saw and keeps the screenshot. Played
// once on an ordinary screen and once on one that asks for 200 % (Xft.dpi 192), where
// every layout pixel is two screen pixels each way; and a wrong drop once more with no
// window manager at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "board_facts.h"
#include "param_name.h"
#include "pictures/pictures.h"
#include "x_session.h"

namespace e2e {
namespace {

namespace facts = board_facts;
using facts::kAppleGreen;
using facts::kAppleRed;
using facts::kCatOrange;
using facts::kWhite;

constexpr std::uint32_t kBoardGreen = facts::kMainWindow.colour;
constexpr std::uint32_t kMaroon = facts::kFeedbackWindows[1].colour;

// Tiles by their place in the facts: the first row's digits 0..9, the second row's,
// then the plus and the equals sign.
Point Home(int tile) { return {facts::kTiles[tile].homeLeft, facts::kTiles[tile].homeTop}; }
Point FirstRowHome(int digit) { return Home(digit); }
Point SecondRowHome(int digit) { return Home(10 + digit); }
const Point kPlusHome = Home(20), kEqualsHome = Home(21);

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

// Where a tile's top-left corner goes to drop it into box 1..5.
Point IntoBox(int box) { return {facts::kBoxDrops[box - 1].left, facts::kBoxDrops[box - 1].top}; }

Point FirstPixelOf(const pictures::Bitmap& picture, std::uint32_t rgb) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if ((picture.at(x, y) & 0xFFFFFF) == rgb && picture.at(x, y) >> 24 == 0xFF) return {x, y};
    return {0, 0};
}

bool HaveTools() {
    for (const char* tool : {"Xvfb", "openbox", "xdotool"})
        if (std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) != 0) return false;
    return true;
}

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

class Player : public ::testing::Test {
protected:
    Player(const Screen& screen, WindowManager manager) : screen_(screen), x(screen.size, screen.resources, manager) {}

    void SetUp() override {
        if (!HaveTools()) GTEST_SKIP() << "needs Xvfb, openbox and xdotool";
        ASSERT_TRUE(x.ok()) << "could not start Xvfb: " << x.failure();
        program = x.start({PIYOPOKO_BINARY});
    }

    // Ends the test, saying what was expected, and keeps the screenshot.
    [[noreturn]] void Fail(const std::string& what) {
        const std::string path = ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                 std::string("-failure.ppm");
        x.lastShot().savePpm(path);
        throw std::runtime_error(what + "; screenshot kept as " + path);
    }

    void Expect(const std::string& what, const std::function<bool(const Shot&)>& seen) {
        if (!x.waitFor(seen)) Fail("did not see " + what);
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%6.2f s  saw %s\n", elapsed, what.c_str());
        std::fflush(stdout);  // in order with the program's own stderr
    }

    WindowInfo Window(const std::string& title) {
        const std::optional<WindowInfo> window = x.waitForWindow(title);
        if (!window) {
            x.screenshot();
            Fail("window \"" + title + "\" never came up");
        }
        return *window;
    }

    // The screen pixel at the top-left of a layout point's block in a window's client area.
    Point On(const WindowInfo& window, Point layout) const {
        return window.client + Point{layout.x * screen_.scale, layout.y * screen_.scale};
    }
    Point OnBoard(int left, int top) const { return On(board, {left, top}); }

    // The problem, read from the apples in the nine slots.
    std::pair<int, int> ReadProblem(const Shot& shot) const {
        int a = 0, b = 0;
        for (const facts::Slot& slot : facts::kSlots) {
            a += shot.at(OnBoard(slot.left + redInk.x, slot.top + redInk.y)) == kAppleRed;
            b += shot.at(OnBoard(slot.left + greenInk.x, slot.top + greenInk.y)) == kAppleGreen;
        }
        return {a, b};
    }

    // Drags the tile at `from` so that its top-left corner lands on `to`, and waits until
    // the screen shows its picture there and no longer at `from`.
    void DragTile(const pictures::Bitmap& picture, const std::string& name, Point from, Point to) {
        const Point ink = FirstPixelOf(picture, kWhite);
        x.drag(OnBoard(from.x + 16, from.y + 16), OnBoard(to.x + 16, to.y + 16));
        std::ostringstream what;
        what << name << " moved from (" << from.x << "," << from.y << ") to (" << to.x << "," << to.y << ")";
        Expect(what.str(), [&](const Shot& shot) {
            return shot.at(OnBoard(to.x + ink.x, to.y + ink.y)) == kWhite &&
                   shot.at(OnBoard(from.x + ink.x, from.y + ink.y)) != kWhite;
        });
    }
    void DragDigit(int digit, Point from, Point to) {
        DragTile(pictures::Digit(digit), "digit " + std::to_string(digit), from, to);
    }

    void ClickCloseBox(const WindowInfo& window) {
        x.moveTo({window.client.x + window.width + window.frameRight - 10, window.client.y - window.frameTop / 2});
        x.press();
        x.release();
    }

    const Screen screen_;
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    XSession x;
    harness::Process program;
    WindowInfo board;
    const Point redInk = FirstPixelOf(pictures::RedApple(), kAppleRed);
    const Point greenInk = FirstPixelOf(pictures::GreenApple(), kAppleGreen);
};

class PlayTest : public Player, public ::testing::WithParamInterface<Screen> {
protected:
    PlayTest() : Player(GetParam(), WindowManager::Openbox) {}
};

TEST_P(PlayTest, AChildPlaysTheGame) {
    board = Window(std::string(facts::kMainWindow.caption));
    ASSERT_EQ(board.width, facts::kClientWidth * GetParam().scale);
    ASSERT_EQ(board.height, facts::kClientHeight * GetParam().scale);
    int a = 0, b = 0;
    Expect("the board with its boxes and apples", [&](const Shot& shot) {
        std::tie(a, b) = ReadProblem(shot);
        return shot.at(OnBoard(70, 115)) == kWhite && a >= 1 && b >= 1 && a + b <= 9;
    });

    // Solve it: a from the first row, b from the second, the sum from the first.
    DragDigit(a, FirstRowHome(a), IntoBox(1));
    DragTile(pictures::Plus(), "plus", kPlusHome, IntoBox(2));
    DragDigit(b, SecondRowHome(b), IntoBox(3));
    DragTile(pictures::Equals(), "equals", kEqualsHome, IntoBox(4));
    DragDigit(a + b, FirstRowHome(a + b), IntoBox(5));

    const WindowInfo right = Window(std::string(facts::kFeedbackWindows[0].caption));
    const facts::Picture& cat = facts::kFeedbackPictures[0];
    const Point catInk = On(right, Point{cat.left, cat.top} + FirstPixelOf(pictures::Cat(), kCatOrange));
    Expect("the cat", [&](const Shot& shot) { return shot.at(catInk) == kCatOrange; });
    Expect("the cat go away and the tiles come home", [&](const Shot& shot) {
        return shot.at(catInk) != kCatOrange && shot.at(On(board, IntoBox(1) + Point{16, 16})) == kBoardGreen &&
               ReadProblem(shot).first >= 1;
    });
    std::tie(a, b) = ReadProblem(x.lastShot());

    // A wrong tile brings up the maroon window; its OK takes it away.
    const int wrong = a == 9 ? 1 : a + 1;
    DragDigit(wrong, FirstRowHome(wrong), IntoBox(1));
    const std::string maroonTitle(facts::kFeedbackWindows[1].caption);
    WindowInfo maroon = Window(maroonTitle);
    Expect("the maroon window", [&](const Shot& shot) { return shot.at(maroon.client + Point{2, 2}) == kMaroon; });
    const facts::TextControl& ok = facts::kFeedbackTexts[4];  // Form3's OK button
    x.moveTo(On(maroon, {ok.left + ok.width / 2, ok.top + ok.height / 2}));
    x.press();
    x.release();
    Expect("the maroon window go away", [&](const Shot& shot) {
        return shot.at(maroon.client + Point{2, 2}) != kMaroon;
    });

    // Again, and this time its close box; the game goes on.
    DragDigit(wrong, IntoBox(1), IntoBox(1) + Point{10, 10});
    maroon = Window(maroonTitle);
    Expect("the maroon window again", [&](const Shot& shot) { return shot.at(maroon.client + Point{2, 2}) == kMaroon; });
    ClickCloseBox(maroon);
    Expect("the maroon window closed", [&](const Shot& shot) {
        return shot.at(maroon.client + Point{2, 2}) != kMaroon;
    });
    DragTile(pictures::Plus(), "plus", kPlusHome, IntoBox(2));

    // Closing the board ends the program.
    ClickCloseBox(board);
    const std::optional<harness::Ended> end = program.wait(20);
    if (!end) Fail("the program did not end when its window was closed");
    EXPECT_TRUE(end->exited) << "ended by signal " << end->status;
    EXPECT_EQ(end->status, 0);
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
    const int wrong = a % 9 + 1;
    DragDigit(wrong, FirstRowHome(wrong), IntoBox(1));
    const WindowInfo maroon = Window(std::string(facts::kFeedbackWindows[1].caption));
    Expect("the maroon window", [&](const Shot& shot) { return shot.at(maroon.client + Point{2, 2}) == kMaroon; });

    // A point of the board under the maroon window: it turns green once the board has
    // answered the uncovering, and the next tick, up to half a second later, would
    // draw the lines again, so the shots follow each other with no pause.
    const int left = std::max(board.client.x, maroon.client.x);
    const int right = std::min(board.client.x + board.width, maroon.client.x + maroon.width);
    const int top = std::max(board.client.y, maroon.client.y);
    const int bottom = std::min(board.client.y + board.height, maroon.client.y + maroon.height);
    if (left >= right || top >= bottom) Fail("the maroon window does not lie over the board");
    const Point uncovered{(left + right) / 2, (top + bottom) / 2};
    const facts::TextControl& ok = facts::kFeedbackTexts[4];  // Form3's OK button
    x.moveTo(On(maroon, {ok.left + ok.width / 2, ok.top + ok.height / 2}));
    x.press();
    x.release();
    if (!x.waitFor([&](const Shot& shot) { return shot.at(uncovered) == kBoardGreen; }, 20, 0))
        Fail("did not see the board where the maroon window was");
    if (const int missing = LinesMissing(x.lastShot()); missing > 0)
        Fail(std::to_string(missing) + " of the box lines gone with the maroon window");
}

}  // namespace
}  // namespace e2e
