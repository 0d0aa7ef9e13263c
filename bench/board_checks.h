// What "the whole board is on screen" means in a picture of a window's client area, at
// a scale: each board pixel `scale` x `scale` pixels of the picture.
#pragma once

#include <functional>

#include "tests/harness/x_display.h"

namespace bench {

using harness::Grab;

using BoardCheck = std::function<bool(const Grab&)>;

// The five boxes' white lines on the green board.
bool ShowsGrid(const Grab& grab, int scale);
// The grid, the 22 tiles in their rows (compared with the board the game paints
// headless at the same scale) and apples in the first two slots, which every problem fills.
BoardCheck GameBoardCheck(int scale);
// The grid and the line of text.
BoardCheck FloorBoardCheck(int scale);

}  // namespace bench
