// Carrying tiles with the mouse. Any button picks a tile up; while held it follows
// the pointer with its centre pixel under it; the release has it judged at once.
#include "game.h"

namespace game {

namespace {

// The pixel of a 33 x 33 tile that sits under the pointer while it is carried.
constexpr int kGrip = 16;

bool WithinReach(int left, int top) {
    return left + kControlSize > 0 && left < kClientWidth && top + kControlSize > 0 && top < kClientHeight;
}

}  // namespace

void Game::TileMouseDown(Tile) { state_.Dragging = 1; }

void Game::TileMouseMove(Tile tile, int x, int y) {
    if (state_.Dragging != 1) return;
    MoveTile(tile, state_.Left(tile) + x - kGrip, state_.Top(tile) + y - kGrip);
}

void Game::TileMouseUp(Tile tile) {
    state_.Dragging = 0;
    // A tile left wholly outside the window could never be fetched back, and the problem
    // could then never be solved: it goes home instead.
    if (!WithinReach(state_.Left(tile), state_.Top(tile)))
        MoveTile(tile, Entry(tile).homeLeft, Entry(tile).homeTop);
    state_.DropTile = tile;
    state_.DropLeft = state_.Left(tile);
    state_.DropTop = state_.Top(tile);
    BitBtn3Click();
}

}  // namespace game
