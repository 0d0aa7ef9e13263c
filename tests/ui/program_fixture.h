// The whole program on the windowing layer's headless backend, as a fixture: real
// windows, handlers, game logic and pictures, a scripted mouse, a stepped clock and
// pixels read back.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/board_facts.h"
#include "game/board.h"
#include "tests/harness/headless_program.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"

namespace ui::testing {

using platform::Point;

class ProgramTest : public ::testing::Test {
protected:
    harness::HeadlessProgram& program() { return program_; }
    platform::Headless& driver() { return program_.driver(); }
    const game::GameState& state() const { return program_.state(); }

    // Screen point of a point in the board's client area.
    static Point OnBoard(int x, int y) { return harness::HeadlessProgram::OnBoard(x, y); }
    static Point OnForm(const platform::Form& form, int x, int y) { return form.clientOrigin() + Point{x, y}; }

    // Carries the tile by its centre so that its top-left corner lands on (left, top) of
    // the board, and lets go there.
    void Drag(game::Tile tile, int left, int top, platform::MouseButton button = platform::MouseButton::Left) {
        const Point grip{16, 16};
        program_.drag(OnBoard(state().Left(tile), state().Top(tile)) + grip, OnBoard(left, top) + grip, button);
    }

    // The board's pixel at a client point, as 0xRRGGBB.
    static std::uint32_t BoardPixel(int x, int y) { return Form1->surface().at(x, y) & 0xFFFFFF; }

    // Solves the problem on the board with five right drops.
    void SolveCurrentProblem() {
        const auto tiles = board_facts::SolvingTiles(state().AddendA, state().AddendB);
        for (std::size_t box = 0; box < board_facts::kBoxDrops.size(); ++box)
            Drag(static_cast<game::Tile>(tiles[box]), board_facts::kBoxDrops[box].left, board_facts::kBoxDrops[box].top);
    }

private:
    harness::HeadlessProgram program_;
};

}  // namespace ui::testing
