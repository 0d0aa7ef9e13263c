// The Windows program under Wine, on a private Xvfb with openbox, played the way a child
// plays: real X pointer events only, every judgement made from screenshots. Played once
// with the Wine prefix at 96 dpi and once at 192 dpi, where every layout pixel is two
// screen pixels each way. Wine draws each Win32 window as an X window of the same client
// area, titled with its caption, so the windows are found and measured as on the desktop.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/param_name.h"
#include "tests/e2e/board_player.h"

namespace e2e {
namespace {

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

class WinePlayer : public ::testing::TestWithParam<Screen>, protected BoardPlayer {
protected:
    WinePlayer() : BoardPlayer(GetParam().size, "", WindowManager::Openbox, GetParam().scale, "wine-") {}

    void SetUp() override {
        if (!HaveTools({"Xvfb", "openbox", "xdotool", "wine"})) GTEST_SKIP() << "needs Xvfb, openbox, xdotool and wine";
        ASSERT_TRUE(x.ok()) << "could not start Xvfb: " << x.failure();
        program = x.start({PIYOPOKO_WINE_RUN, PIYOPOKO_BUILD_DIR, std::to_string(GetParam().dpi), PIYOPOKO_EXE});
        board = Window(std::string(facts::kMainWindow.caption), kStartLimit);
    }

    int Scale() const { return GetParam().scale; }
};

TEST_P(WinePlayer, AChildPlaysTheGame) {
    ASSERT_EQ(board.width, facts::kClientWidth * Scale());
    ASSERT_EQ(board.height, facts::kClientHeight * Scale());
    const int wrong = PlayARound();

    // A tile dragged off the window leaves its home, and let go there, comes home.
    const int other = WrongFirstDigit(wrong);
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
    const std::string maroonTitle(facts::kFeedbackWindows[1].caption);
    Expect(digit + " back home after a drop off the window, and no maroon window", [&](const Shot& shot) {
        const std::optional<WindowInfo> maroon = x.window(maroonTitle);
        return ShowsTile(shot, pictures::Digit(other), home) && !(maroon && maroon->viewable);
    });

    ClickCloseBox(board);
    ExpectEndsWithStatusZero("its board was closed");
}

// Alt+F4 is the keyboard's close box: on the board it ends the program.
TEST_P(WinePlayer, AltF4OnTheBoardEndsTheProgram) {
    WaitForBoard();
    Click(OnBoard(440, 20));  // a bare part of the board, to give it the keyboard
    x.key("alt+F4");
    ExpectEndsWithStatusZero("Alt+F4 on its board");
}

INSTANTIATE_TEST_SUITE_P(Screens, WinePlayer, ::testing::ValuesIn(kScreens), test_support::ParamName{});

}  // namespace
}  // namespace e2e
