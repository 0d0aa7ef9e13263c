// Carrying tiles with the mouse. Any button picks a tile up; while held it follows
// the pointer with its centre pixel under it; the release has it judged at once.
#include "game/game.h"

namespace game {

namespace {

// The pixel of a 33 x 33 tile that sits under the pointer while it is carried.
constexpr int kGrip = 16;

// Whether the centre of a tile at (left, top) lies in the client area. It is under the
// pointer as the tile is let go, and a tile whose centre is in keeps at least a 17 x 17
// corner in view, enough to see it and take it up again.
bool CentreOnBoard(int left, int top) {
    const int x = left + kGrip, y = top + kGrip;
    return x >= 0 && x < kClientWidth && y >= 0 && y < kClientHeight;
}

}  // namespace

void Game::TileMouseDown(Tile) { state_.Dragging = 1; }

void Game::TileMouseMove(Tile tile, int x, int y) {
    if (state_.Dragging != 1) return;
    MoveTile(tile, state_.Left(tile) + x - kGrip, state_.Top(tile) + y - kGrip);
}

void Game::TileMouseUp(Tile tile) {
    state_.Dragging = 0;
    // A tile let go off the board, or with only a sliver left on it, could hardly be seen
    // or fetched back, and the problem could then not be solved: it goes home instead.
    if (!CentreOnBoard(state_.Left(tile), state_.Top(tile)))
        MoveTile(tile, Entry(tile).homeLeft, Entry(tile).homeTop);
    state_.DropTile = tile;
    state_.DropLeft = state_.Left(tile);
    state_.DropTop = state_.Top(tile);
    BitBtn3Click();
}

}  // namespace game
