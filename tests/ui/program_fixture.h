// The whole program on the windowing layer's headless backend: real windows, handlers,
// game logic and pictures, a scripted mouse, a stepped clock and pixels read back.
#pragma once

#include <gtest/gtest.h>

#include "game/board.h"
#include "platform/gui/application.h"
#include "platform/testing/headless.h"
#include "tests/harness/drag_path.h"
#include "ui/forms.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"

namespace ui::testing {

using platform::Point;

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() : forms_(headless_.app(), [this] { return now; }) {
        Form1->show();
        driver().settle();
    }

    platform::Headless& driver() { return headless_; }
    const game::GameState& state() const { return Form1->state(); }

    // Screen point of a point in the board's client area.
    static Point OnBoard(int x, int y) { return Form1->clientOrigin() + Point{x, y}; }
    static Point OnForm(const platform::Form& form, int x, int y) { return form.clientOrigin() + Point{x, y}; }

    // Presses on the tile's centre, carries it in small steps, as a hand does, so that its
    // top-left corner lands on (left, top) of the board, and releases it there. Small steps
    // matter for the buttons that capture nothing: each move must still find the tile.
    void Drag(game::Tile tile, int left, int top, platform::MouseButton button = platform::MouseButton::Left) {
        const Point grip{16, 16};
        const Point from = OnBoard(state().Left(tile), state().Top(tile)) + grip;
        const Point to = OnBoard(left, top) + grip;
        driver().press(from, button);
        for (const Point at : harness::DragPath(from, to, 8)) driver().move(at);
        driver().release(to, button);
    }

    // The board's pixel at a client point, as 0xRRGGBB.
    static std::uint32_t BoardPixel(int x, int y) { return Form1->surface().at(x, y) & 0xFFFFFF; }

    // Solves the problem on the board with five right drops.
    void SolveCurrentProblem() {
        const int a = state().AddendA, b = state().AddendB;
        Drag(static_cast<game::Tile>(a), 80, 100);            // first row: the first addend
        Drag(game::Tile::Image22, 130, 100);                  // plus
        Drag(static_cast<game::Tile>(10 + b), 200, 100);      // second row: the second addend
        Drag(game::Tile::Image23, 250, 100);                  // equals
        const int sum = a + b;
        // The second-row tile of the sum may be the one just used for b.
        Drag(static_cast<game::Tile>(sum == b ? 10 + sum : sum == a ? 10 + sum : sum), 310, 100);
    }

    game::TimeOfDay now{9, 30, 0, 0};
    platform::Headless headless_;
    Forms forms_;
};

}  // namespace ui::testing
