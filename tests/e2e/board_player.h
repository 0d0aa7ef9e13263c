// A child at the game's board on a private X display, for the end-to-end tests of the
// desktop program and of the Windows program under Wine: the tiles' homes and the boxes'
// drop points from the board's facts, and a player that finds the windows, reads the
// problem from the apples, drags tiles and clicks, judging only from screenshots. It
// waits for what it can see, with generous limits; on failure it says what it saw and
// keeps the screenshot.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "board_facts.h"
#include "pictures/pictures.h"
#include "x_session.h"

namespace e2e {

namespace facts = board_facts;
using facts::kAppleGreen;
using facts::kAppleRed;
using facts::kCatOrange;
using facts::kWhite;

inline constexpr std::uint32_t kBoardGreen = facts::kMainWindow.colour;
inline constexpr std::uint32_t kMaroon = facts::kFeedbackWindows[1].colour;

inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

// Tiles by their place in the facts: the first row's digits 0..9, the second row's,
// then the plus and the equals sign.
inline Point Home(int tile) { return {facts::kTiles[tile].homeLeft, facts::kTiles[tile].homeTop}; }
inline Point FirstRowHome(int digit) { return Home(digit); }
inline Point SecondRowHome(int digit) { return Home(10 + digit); }
inline const Point kPlusHome = Home(20), kEqualsHome = Home(21);

// Where a tile's top-left corner goes to drop it into box 1..5.
inline Point IntoBox(int box) { return {facts::kBoxDrops[box - 1].left, facts::kBoxDrops[box - 1].top}; }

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
