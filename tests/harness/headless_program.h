// The whole program with no display, as the windows' tests, the fuzzer, the random-play
// test and the soak drive it: the three windows on the headless backend, a stepped clock
// that also seeds the problems, and a mouse that remembers where it is (the driver knows
// which buttons it holds).
// It also judges every released tile itself, apart from the game, to know when the
// maroon window ought to be up. Only one may exist at a time: the windows are process-wide.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/game_state.h"
#include "platform/gui/application.h"
#include "platform/testing/headless.h"
#include "ui/forms.h"

namespace harness {

using platform::MouseButton;
using platform::Point;

class HeadlessProgram {
public:
    // `clockStart` is the time of day the run starts at, in milliseconds since midnight
    // UTC; it picks the first problem.
    explicit HeadlessProgram(std::uint32_t clockStart = 34'200'000);
    ~HeadlessProgram();
    HeadlessProgram(const HeadlessProgram&) = delete;
    HeadlessProgram& operator=(const HeadlessProgram&) = delete;

    const game::GameState& state() const;
    platform::Application& app() { return headless_.app(); }
    platform::Headless& driver() { return headless_; }
    // The main window was closed: the program has ended and takes no more input.
    bool ended() { return app().terminated(); }

    void press(Point screen, MouseButton button, platform::Clicks clicks = platform::Clicks::Single);
    void move(Point screen);
    void release(Point screen, MouseButton button);
    // Presses at `from`, moves to `to` in small steps, as a hand does, and releases there.
    // Small steps matter for the buttons that capture nothing: each move must still find
    // the tile.
    void drag(Point from, Point to, MouseButton button = MouseButton::Left);
    // Lets go of every held button where the pointer is.
    void releaseAll();
    // The window's close box: closing the main window ends the program, any other is hidden.
    void closeBox(platform::Form& form);
    void advance(platform::Millis ms) { driver().advance(ms); }
    platform::Millis now() const { return headless_.now(); }

    Point pointer() const { return pointer_; }
    bool holds(MouseButton button) const { return headless_.holds(button); }
    bool holdsAny() const;

    // Screen point of a point in the board's client area.
    static Point OnBoard(int x, int y);

    // Whether Form3 ought to be on screen: a wrong drop came after the last press of its
    // OK and the last close of its close box. A right drop, or one into no box, leaves
    // this as it was.
    bool form3Expected() const { return form3Expected_; }

private:
    // Chains the harness's own bookkeeping after the tiles' release handlers and Form3's OK.
    void WatchTheGame();

    std::uint32_t clockStart_;
    platform::Headless headless_;
    ui::Forms forms_;
    Point pointer_;
    bool form3Expected_ = false;
};

// The symbol ('0'..'9', '+' or '=') that a box expecting `expects` ("AddendA", "+",
// "AddendB", "=" or "Sum", as the board facts name it) wants in the problem a + b.
char ExpectedSymbol(std::string_view expects, int a, int b);

}  // namespace harness
