// The Windows program under Wine, on a private Xvfb with openbox, played the way a child
// plays: real X pointer events only, every judgement made from screenshots. Played once
// with the Wine prefix at 96 dpi and once at 192 dpi, where every layout pixel is two
// screen pixels each way. Wine draws each Win32 window as an X window of the same client
// area, titled with its caption, so the windows are found and measured as on the desktop.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "board_facts.h"
#include "param_name.h"
#include "pictures/pictures.h"
#include "tests/e2e/x_session.h"

namespace e2e {
namespace {

namespace facts = board_facts;
using facts::kAppleGreen;
using facts::kAppleRed;
using facts::kCatOrange;
using facts::kWhite;

constexpr std::uint32_t kBoardGreen = facts::kMainWindow.colour;
constexpr std::uint32_t kMaroon = facts::kFeedbackWindows[1].colour;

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
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "wine"})
        if (std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) != 0) return false;
    return true;
}

struct Screen {
    const char* name;
    int dpi;                   // set in the Wine prefix before the program starts
    int scale;                 // what the program should settle on
    harness::ScreenSize size;  // large enough for the windows at that scale
};

std::ostream& operator<<(std::ostream& out, const Screen& s) { return out << s.name; }

const Screen kScreens[] = {
    {"at_96_dpi", 96, 1, {800, 600}},
    {"at_192_dpi", 192, 2, {1600, 1000}},
};

// Wine starts in a few seconds once its prefix is made (the prefix fixture makes it), but
// a loaded machine may take longer: a bound on a hang, not a pace.
constexpr double kStartLimit = 60;

class WinePlayer : public ::testing::TestWithParam<Screen> {
protected:
    WinePlayer() : x(GetParam().size) {}

    void SetUp() override {
        if (!HaveTools()) GTEST_SKIP() << "needs Xvfb, openbox, xdotool and wine";
        ASSERT_TRUE(x.ok()) << "could not start Xvfb: " << x.failure();
        program = x.start({PIYOPOKO_WINE_RUN, PIYOPOKO_BUILD_DIR, std::to_string(GetParam().dpi), PIYOPOKO_EXE});
        board = Window(std::string(facts::kMainWindow.caption), kStartLimit);
    }

    [[noreturn]] void Fail(const std::string& what) {
        std::string path = std::string("wine-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                           "-failure.ppm";
        std::replace(path.begin(), path.end(), '/', '-');
        x.lastShot().savePpm(path);
        throw std::runtime_error(what + "; screenshot kept as " + path);
    }

    // Wine may move a window once more after mapping it (the layer places it again once
    // it knows the frame), so each look starts from where the board is now.
    void Expect(const std::string& what, const std::function<bool(const Shot&)>& seen) {
        const auto look = [&](const Shot& shot) {
            board = Follow(facts::kMainWindow.caption, board);
            return seen(shot);
        };
        if (!x.waitFor(look)) Fail("did not see " + what);
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%6.2f s  saw %s\n", elapsed, what.c_str());
        std::fflush(stdout);
    }

    WindowInfo Window(const std::string& title, double seconds = 20) {
        const std::optional<WindowInfo> window = x.waitForWindow(title, seconds);
        if (!window) {
            x.screenshot();
            Fail("window \"" + title + "\" never came up");
        }
        return *window;
    }

    // The window as it is now, or as last seen when it is gone.
    WindowInfo Follow(std::string_view title, const WindowInfo& last) {
        const std::optional<WindowInfo> now = x.window(std::string(title));
        return now && now->viewable ? *now : last;
    }

    int Scale() const { return GetParam().scale; }
    Point On(const WindowInfo& window, Point layout) const {
        return window.client + Point{layout.x * Scale(), layout.y * Scale()};
    }
    Point OnBoard(int left, int top) const { return On(board, {left, top}); }

    std::pair<int, int> ReadProblem(const Shot& shot) const {
        int a = 0, b = 0;
        for (const facts::Slot& slot : facts::kSlots) {
            a += shot.at(OnBoard(slot.left + redInk.x, slot.top + redInk.y)) == kAppleRed;
            b += shot.at(OnBoard(slot.left + greenInk.x, slot.top + greenInk.y)) == kAppleGreen;
        }
        return {a, b};
    }

    std::pair<int, int> WaitForBoard() {
        int a = 0, b = 0;
        Expect("the board with its boxes and apples", [&](const Shot& shot) {
            std::tie(a, b) = ReadProblem(shot);
            return shot.at(OnBoard(70, 115)) == kWhite && a >= 1 && b >= 1 && a + b <= 9;
        });
        return {a, b};
    }

    bool ShowsTile(const Shot& shot, const pictures::Bitmap& picture, Point at) const {
        const Point ink = FirstPixelOf(picture, kWhite);
        return shot.at(OnBoard(at.x + ink.x, at.y + ink.y)) == kWhite;
    }

    void DragTile(const pictures::Bitmap& picture, const std::string& name, Point from, Point to) {
        x.drag(OnBoard(from.x + 16, from.y + 16), OnBoard(to.x + 16, to.y + 16));
        std::ostringstream what;
        what << name << " moved from (" << from.x << "," << from.y << ") to (" << to.x << "," << to.y << ")";
        Expect(what.str(), [&](const Shot& shot) { return ShowsTile(shot, picture, to) && !ShowsTile(shot, picture, from); });
    }
    void DragDigit(int digit, Point from, Point to) {
        DragTile(pictures::Digit(digit), "digit " + std::to_string(digit), from, to);
    }

    void Click(Point at) {
        x.moveTo(at);
        x.press();
        x.release();
    }
    void ClickCloseBox(const WindowInfo& window) {
        Click({window.client.x + window.width + window.frameRight - 10, window.client.y - window.frameTop / 2});
    }

    void ExpectEndsWithStatusZero(const std::string& after) {
        const std::optional<harness::Ended> end = program.wait(30);
        if (!end) Fail("the program did not end after " + after);
        EXPECT_TRUE(end->exited) << "ended by signal " << end->status;
        EXPECT_EQ(end->status, 0);
    }

    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    XSession x;
    harness::Process program;
    WindowInfo board;
    const Point redInk = FirstPixelOf(pictures::RedApple(), kAppleRed);
    const Point greenInk = FirstPixelOf(pictures::GreenApple(), kAppleGreen);
};

TEST_P(WinePlayer, AChildPlaysTheGame) {
    ASSERT_EQ(board.width, facts::kClientWidth * Scale());
    ASSERT_EQ(board.height, facts::kClientHeight * Scale());
    auto [a, b] = WaitForBoard();

    DragDigit(a, FirstRowHome(a), IntoBox(1));
    DragTile(pictures::Plus(), "plus", kPlusHome, IntoBox(2));
    DragDigit(b, SecondRowHome(b), IntoBox(3));
    DragTile(pictures::Equals(), "equals", kEqualsHome, IntoBox(4));
    DragDigit(a + b, FirstRowHome(a + b), IntoBox(5));

    const std::string_view rightTitle = facts::kFeedbackWindows[0].caption;
    WindowInfo right = Window(std::string(rightTitle));
    const facts::Picture& cat = facts::kFeedbackPictures[0];
    const Point catOffset = Point{cat.left, cat.top} + FirstPixelOf(pictures::Cat(), kCatOrange);
    Expect("the cat", [&](const Shot& shot) {
        right = Follow(rightTitle, right);
        return shot.at(On(right, catOffset)) == kCatOrange;
    });
    Expect("the cat go away and the tiles come home", [&](const Shot& shot) {
        return shot.at(On(right, catOffset)) != kCatOrange && shot.at(On(board, IntoBox(1) + Point{16, 16})) == kBoardGreen &&
               ReadProblem(shot).first >= 1;
    });
    std::tie(a, b) = ReadProblem(x.lastShot());

    // A wrong tile brings up the maroon window; its OK hides it.
    const int wrong = a == 9 ? 1 : a + 1;
    DragDigit(wrong, FirstRowHome(wrong), IntoBox(1));
    const std::string maroonTitle(facts::kFeedbackWindows[1].caption);
    WindowInfo maroon = Window(maroonTitle);
    const auto maroonShown = [&](const Shot& shot) {
        maroon = Follow(maroonTitle, maroon);
        return shot.at(maroon.client + Point{2, 2}) == kMaroon;
    };
    Expect("the maroon window", maroonShown);
    const facts::TextControl& ok = facts::kFeedbackTexts[4];  // Form3's OK button
    Click(On(maroon, {ok.left + ok.width / 2, ok.top + ok.height / 2}));
    Expect("the maroon window go away", [&](const Shot& shot) { return shot.at(maroon.client + Point{2, 2}) != kMaroon; });

    // Again, and this time its close box: it hides, and the board plays on.
    DragDigit(wrong, IntoBox(1), IntoBox(1) + Point{10, 10});
    maroon = Window(maroonTitle);
    Expect("the maroon window again", maroonShown);
    ClickCloseBox(maroon);
    Expect("the maroon window closed", [&](const Shot& shot) { return shot.at(maroon.client + Point{2, 2}) != kMaroon; });
    DragTile(pictures::Plus(), "plus", kPlusHome, IntoBox(2));

    // A tile dragged off the window leaves its home, and let go there, comes home.
    const int other = wrong == 9 ? 1 : wrong + 1;
    const Point home = FirstRowHome(other);
    x.moveTo(OnBoard(home.x + 16, home.y + 16));
    x.press();
    for (const int step : {1, 2, 3}) x.moveTo(OnBoard(home.x + 16 + step * 10, home.y + 16 - step * 10));
    x.moveTo(OnBoard(facts::kClientWidth + 40, facts::kClientHeight / 2));
    const std::string digit = "digit " + std::to_string(other);
    Expect(digit + " carried off the window", [&](const Shot& shot) {
        return !ShowsTile(shot, pictures::Digit(other), home);
    });
    x.release();
    Expect(digit + " back home after a drop off the window", [&](const Shot& shot) {
        return ShowsTile(shot, pictures::Digit(other), home) && shot.at(maroon.client + Point{2, 2}) != kMaroon;
    });

    ClickCloseBox(board);
    ExpectEndsWithStatusZero("its board was closed");
}

// Alt+F4 is the keyboard's close box: on the board it ends the program.
TEST_P(WinePlayer, AltF4OnTheBoardEndsTheProgram) {
    WaitForBoard();
    Click(OnBoard(440, 20));  // a bare part of the board, to give it the keyboard
    if (std::system(("DISPLAY=" + x.display() + " xdotool key alt+F4").c_str()) != 0) Fail("xdotool failed");
    ExpectEndsWithStatusZero("Alt+F4 on its board");
}

INSTANTIATE_TEST_SUITE_P(Screens, WinePlayer, ::testing::ValuesIn(kScreens), test_support::ParamName{});

}  // namespace
}  // namespace e2e
