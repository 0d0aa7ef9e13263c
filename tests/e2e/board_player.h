// A child at the game's board on a private X display, for the end-to-end tests of the
// desktop program and of the Windows program under Wine: a player that finds the
// windows, reads the problem from the apples, drags tiles and clicks, judging only from
// screenshots. It waits for what it can see, with generous limits; on failure it says
// what it saw and keeps the screenshot.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "tests/e2e/board_places.h"
#include "pictures/pictures.h"
#include "tests/e2e/x_session.h"

namespace e2e {

// The first opaque pixel of that colour in a picture, row by row.
Point FirstPixelOf(const pictures::Bitmap& picture, std::uint32_t rgb);

// Whether every one of the commands is on the path.
bool HaveTools(std::initializer_list<const char*> tools);

class BoardPlayer {
protected:
    // A private X display of that size, with the X resources and the window manager;
    // `scale` is the screen pixels per layout pixel the program should settle on there.
    // A failure's screenshot is kept as `shotPrefix` + the test's name + "-failure.ppm".
    BoardPlayer(harness::ScreenSize size, const std::string& resources, WindowManager manager, int scale,
                std::string shotPrefix = "");

    // Ends the test, saying what was expected, and keeps the screenshot.
    [[noreturn]] void Fail(const std::string& what);
    // Waits until a screenshot shows `seen`. A window manager may place a window once
    // more after mapping it, so each look starts from where the board is now.
    void Expect(const std::string& what, const std::function<bool(const Shot&)>& seen);

    WindowInfo Window(const std::string& title, double seconds = 20);
    // The window as it is now, or as last seen when it is gone.
    WindowInfo Follow(std::string_view title, const WindowInfo& last);

    // The screen pixel at the top-left of a layout point's block in a window's client area.
    Point On(const WindowInfo& window, Point layout) const;
    Point OnBoard(int left, int top) const { return On(board, {left, top}); }

    // The problem, read from the apples in the nine slots.
    std::pair<int, int> ReadProblem(const Shot& shot) const;
    // Waits for the board with its box lines and a problem, and reads the problem.
    std::pair<int, int> WaitForBoard();
    // Whether the screen shows the tile's picture with its top-left corner at `at`.
    bool ShowsTile(const Shot& shot, const pictures::Bitmap& picture, Point at) const;

    // Drags the tile at `from` so that its top-left corner lands on `to`, and waits until
    // the screen shows its picture there and no longer at `from`.
    void DragTile(const pictures::Bitmap& picture, const std::string& name, Point from, Point to);
    void DragDigit(int digit, Point from, Point to);

    void Click(Point at);
    void ClickCloseBox(const WindowInfo& window);

    // Solves the problem a + b with the board facts' solving tiles.
    void Solve(int a, int b);
    // Waits for the cat, then for it to go and the next problem to come; reads that problem.
    std::pair<int, int> ExpectTheCatThenTheNextProblem();
    // Waits for the maroon window, following it as it is placed, and returns it.
    WindowInfo ExpectTheMaroonWindow(const std::string& what);
    void ExpectTheMaroonWindowGone(const WindowInfo& maroon, const std::string& what);
    void ClickOk(const WindowInfo& maroon);
    // A round as a child plays it: the board's problem solved, the cat, then a wrong tile
    // for the next problem, whose maroon window goes with its OK, and the same tile moved
    // within its box, whose maroon window goes with its close box; the game plays on with
    // the plus. Returns the wrong tile's digit, left in box 1.
    int PlayARound();

    void ExpectEndsWithStatusZero(const std::string& after, double seconds = 30);

    const int scale_;
    const std::string shotPrefix_;
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    XSession x;
    harness::Process program;
    WindowInfo board;
    const Point redInk = FirstPixelOf(pictures::RedApple(), kAppleRed);
    const Point greenInk = FirstPixelOf(pictures::GreenApple(), kAppleGreen);
};

}  // namespace e2e
