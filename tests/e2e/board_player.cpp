/*
 * Plays the game's board from outside by finding known colours at known places in screenshots,
 * sending pointer input and waiting for a later shot to show the result. Waits for pixels go
 * through Expect, which refreshes the shared `board` before each look and, on a timeout, ends the
 * test through Fail's exception. The tests set `board` from Window first, as OnBoard measures from
 * it. Tile and apple places stay in layout pixels until On scales them.
 */
#include "tests/e2e/board_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace e2e {

Point FirstPixelOf(const pictures::Bitmap& picture, std::uint32_t rgb) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if ((picture.at(x, y) & 0xFFFFFF) == rgb && picture.at(x, y) >> 24 == 0xFF) return {x, y};
    return {0, 0};
}

bool HaveTools(std::initializer_list<const char*> tools) {
    for (const char* tool : tools)
        if (std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) != 0) return false;
    return true;
}

BoardPlayer::BoardPlayer(harness::ScreenSize size, const std::string& resources, WindowManager manager, int scale,
                         std::string shotPrefix)
    : scale_(scale), shotPrefix_(std::move(shotPrefix)), x(size, resources, manager) {}

// Throwing ends the test from any depth of helper, where an ASSERT would only return from its own
// function. It needs a running test, whose name goes into the path.
void BoardPlayer::Fail(const std::string& what) {
    std::string path = shotPrefix_ + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-failure.ppm";
    std::replace(path.begin(), path.end(), '/', '-');  // a parameterised test's name has one
    x.lastShot().savePpm(path);
    throw std::runtime_error(what + "; screenshot kept as " + path);
}

void BoardPlayer::Expect(const std::string& what, const std::function<bool(const Shot&)>& seen) {
    const auto look = [&](const Shot& shot) {
        board = Follow(facts::kMainWindow.caption, board);
        return seen(shot);
    };
    if (!x.waitFor(look)) Fail("did not see " + what);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    std::printf("%6.2f s  saw %s\n", elapsed, what.c_str());
    std::fflush(stdout);  // in order with the program's own stderr
}

WindowInfo BoardPlayer::Window(const std::string& title, double seconds) {
    const std::optional<WindowInfo> window = x.waitForWindow(title, seconds);
    if (!window) {
        // Fail saves the last shot taken, so a new one is needed here to show the screen at the
        // timeout and not at an earlier step.
        x.screenshot();
        Fail("window \"" + title + "\" never came up");
    }
    return *window;
}

WindowInfo BoardPlayer::Follow(std::string_view title, const WindowInfo& last) {
    const std::optional<WindowInfo> now = x.window(std::string(title));
    // A closed or unmapped window keeps its last place, so a caller can go on reading the pixel
    // where it was and notice that its colour has changed.
    return now && now->viewable ? *now : last;
}

Point BoardPlayer::On(const WindowInfo& window, Point layout) const {
    return window.client + Point{layout.x * scale_, layout.y * scale_};
}

std::pair<int, int> BoardPlayer::ReadProblem(const Shot& shot) const {
    int a = 0, b = 0;
    // A slot adds one to a count when the pixel at that apple's ink point has its colour. With no
    // apples the result is {0, 0}, which the waits reject.
    for (const facts::Slot& slot : facts::kSlots) {
        a += shot.at(OnBoard(slot.left + redInk.x, slot.top + redInk.y)) == kAppleRed;
        b += shot.at(OnBoard(slot.left + greenInk.x, slot.top + greenInk.y)) == kAppleGreen;
    }
    return {a, b};
}

std::pair<int, int> BoardPlayer::WaitForBoard() {
    int a = 0, b = 0;
    Expect("the board with its boxes and apples", [&](const Shot& shot) {
        std::tie(a, b) = ReadProblem(shot);
        return shot.at(OnBoard(70, 115)) == kWhite && a >= 1 && b >= 1 && a + b <= 9;
    });
    return {a, b};
}

bool BoardPlayer::ShowsTile(const Shot& shot, const pictures::Bitmap& picture, Point at) const {
    const Point ink = FirstPixelOf(picture, kWhite);
    return shot.at(OnBoard(at.x + ink.x, at.y + ink.y)) == kWhite;
}

void BoardPlayer::DragTile(const pictures::Bitmap& picture, const std::string& name, Point from, Point to) {
    // The same 16-pixel grip at both ends cancels out: for `to` = (100, 50) the button is let go
    // at (116, 66), and the tile's corner lands on (100, 50).
    x.drag(OnBoard(from.x + 16, from.y + 16), OnBoard(to.x + 16, to.y + 16));
    std::ostringstream what;
    what << name << " moved from (" << from.x << "," << from.y << ") to (" << to.x << "," << to.y << ")";
    Expect(what.str(), [&](const Shot& shot) { return ShowsTile(shot, picture, to) && !ShowsTile(shot, picture, from); });
}

void BoardPlayer::DragDigit(int digit, Point from, Point to) {
    DragTile(pictures::Digit(digit), "digit " + std::to_string(digit), from, to);
}

void BoardPlayer::Click(Point at) {
    x.moveTo(at);
    x.press();
    x.release();
}

void BoardPlayer::ClickCloseBox(const WindowInfo& window) {
    // Aims ten screen pixels inside the frame's right edge and halfway up its top: a client at
    // (100, 90), 200 wide, with frameRight 5 and frameTop 20, is clicked at (295, 80).
    Click({window.client.x + window.width + window.frameRight - 10, window.client.y - window.frameTop / 2});
}

void BoardPlayer::Solve(int a, int b) {
    const auto tiles = facts::SolvingTiles(a, b);
    for (int box = 1; box <= 5; ++box) {
        // Tile 13 is the second row's 3: tile % 10 picks the picture, while Home(13) picks which
        // of the two 3s to drag.
        const int tile = tiles[box - 1];
        if (tile == 20) DragTile(pictures::Plus(), "plus", kPlusHome, IntoBox(box));
        else if (tile == 21) DragTile(pictures::Equals(), "equals", kEqualsHome, IntoBox(box));
        else DragDigit(tile % 10, Home(tile), IntoBox(box));
    }
}

std::pair<int, int> BoardPlayer::ExpectTheCatThenTheNextProblem() {
    const std::string_view title = facts::kFeedbackWindows[0].caption;
    WindowInfo right = Window(std::string(title));
    const facts::Picture& cat = facts::kFeedbackPictures[0];
    const Point catInk = Point{cat.left, cat.top} + FirstPixelOf(pictures::Cat(), kCatOrange);
    Expect("the cat", [&](const Shot& shot) {
        right = Follow(title, right);
        return shot.at(On(right, catInk)) == kCatOrange;
    });
    // The fourth tick puts up a problem while the cat is still shown, and the fifth replaces
    // it as the cat goes. The two differ in both addends, so the one to play is the one that
    // is not the fourth tick's: the cat's window may be seen gone a moment before the
    // board's new apples are.
    std::pair<int, int> fourthTicks{0, 0};
    Expect("the cat go away and the tiles come home", [&](const Shot& shot) {
        const bool tilesHome = shot.at(On(board, IntoBox(1) + Point{16, 16})) == kBoardGreen;
        const std::pair<int, int> problem = ReadProblem(shot);
        if (shot.at(On(right, catInk)) == kCatOrange) {
            if (tilesHome && problem.first >= 1) fourthTicks = problem;
            return false;
        }
        // Say (3, 4) is read while the cat shows. With the cat gone, (3, 4) is still refused and
        // (5, 2) accepted. If no problem was caught in time, fourthTicks stays {0, 0} and a
        // problem with apples of both colours passes.
        return tilesHome && problem.first >= 1 && problem.first != fourthTicks.first &&
               problem.second != fourthTicks.second;
    });
    return ReadProblem(x.lastShot());
}

WindowInfo BoardPlayer::ExpectTheMaroonWindow(const std::string& what) {
    const std::string title(facts::kFeedbackWindows[1].caption);
    WindowInfo maroon = Window(title);
    Expect(what, [&](const Shot& shot) {
        maroon = Follow(title, maroon);
        return shot.at(maroon.client + Point{2, 2}) == kMaroon;
    });
    return maroon;
}

// Looks at a fixed place, so `maroon` must be the info ExpectTheMaroonWindow returned after
// following the window.
void BoardPlayer::ExpectTheMaroonWindowGone(const WindowInfo& maroon, const std::string& what) {
    Expect(what, [&](const Shot& shot) { return shot.at(maroon.client + Point{2, 2}) != kMaroon; });
}

void BoardPlayer::ClickOk(const WindowInfo& maroon) {
    const facts::TextControl& ok = facts::kFeedbackTexts[4];  // Form3's OK button
    Click(On(maroon, {ok.left + ok.width / 2, ok.top + ok.height / 2}));
}

int BoardPlayer::PlayARound() {
    const auto [a, b] = WaitForBoard();
    Solve(a, b);
    // WrongFirstDigit turns 3 into 4 and 9 into 1, so the digit differs from the next problem's
    // first addend.
    const int wrong = WrongFirstDigit(ExpectTheCatThenTheNextProblem().first);

    DragDigit(wrong, FirstRowHome(wrong), IntoBox(1));
    WindowInfo maroon = ExpectTheMaroonWindow("the maroon window");
    ClickOk(maroon);
    // The old window has to be gone before the next drop, or the second wait could be met by it.
    ExpectTheMaroonWindowGone(maroon, "the maroon window go away");

    DragDigit(wrong, IntoBox(1), IntoBox(1) + Point{10, 10});
    maroon = ExpectTheMaroonWindow("the maroon window again");
    ClickCloseBox(maroon);
    ExpectTheMaroonWindowGone(maroon, "the maroon window closed");
    DragTile(pictures::Plus(), "plus", kPlusHome, IntoBox(2));
    return wrong;
}

void BoardPlayer::ExpectEndsWithStatusZero(const std::string& after, double seconds) {
    const std::optional<harness::Ended> end = program.wait(seconds);
    if (!end) Fail("the program did not end after " + after);
    // Fail does not return, so `end` holds a value here. After a signal, status is the signal's
    // number, and both checks fail.
    EXPECT_TRUE(end->exited) << "ended by signal " << end->status;
    EXPECT_EQ(end->status, 0);
}

}  // namespace e2e
