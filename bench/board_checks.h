// What "the whole board is on screen" means in a picture of a window's client area.
#pragma once

#include <functional>

#include "x_display.h"

namespace bench {

// The five boxes' white lines on the green board.
bool ShowsGrid(const Grab& grab);
// The grid, the 22 tiles in their rows (compared with the board the game paints
// headless) and apples in the first two slots, which every problem fills.
std::function<bool(const Grab&)> GameBoardCheck();
// The grid and the line of text.
bool ShowsFloorBoard(const Grab& grab);

}  // namespace bench
