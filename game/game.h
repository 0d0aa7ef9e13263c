// The game's operations. Each is named after the hidden button whose click handler it
// was, and they call each other directly. They work on one GameState, reach the screen
// only through a BoardView, and cannot fail.
#pragma once

#include <optional>

#include "game/board_view.h"
#include "game/game_state.h"
#include "game/random_source.h"

namespace game {

// Timer1's interval: the success sequence counts its ticks.
inline constexpr int kTickMillis = 500;

class Game {
public:
    Game(GameState& state, BoardView& view, RandomSource& random) : state_(state), view_(view), random_(random) {}

    // New problem (new_problem.cpp).
    void BitBtn2Click();  // clears the boxes, puts the tiles home, draws and shows new addends
    void BitBtn1Click();  // puts all 22 tiles home

    // Judging a drop (drop.cpp).
    void BitBtn3Click();  // judges the tile released last, at DropLeft, DropTop
    void Button1Click();  // a correct drop: marks box DropBox done
    void Button2Click();  // a wrong drop: shows Form3

    // Success sequence (success.cpp).
    void Timer1Timer();   // one tick of kTickMillis
    void Button3Click();  // starts a new problem

    // Tile dragging (drag.cpp). (x, y) is the pointer relative to the tile's top-left corner.
    void TileMouseDown(Tile tile);
    void TileMouseMove(Tile tile, int x, int y);
    void TileMouseUp(Tile tile);

    const GameState& State() const { return state_; }

private:
    void MoveTile(Tile tile, int left, int top);
    void SetSlot(int slot, Holder holder);
    std::optional<Symbol> Expected(const AnswerBox& box) const;

    GameState& state_;
    BoardView& view_;
    RandomSource& random_;
};

}  // namespace game
