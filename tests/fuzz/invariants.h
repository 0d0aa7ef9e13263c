// What must hold after anything a child or a desktop does to the program.
#pragma once

#include <string>

#include "headless_program.h"

namespace reliability {

// Checks the game's variables, the feedback windows and that every tile can still be
// picked up. Returns the first broken rule, or an empty string when all hold.
std::string BrokenInvariant(const HeadlessProgram& program);

// Whether a press could pick the tile up: some pixel of it lies inside the board's client
// area and no control that is not a tile lies over that pixel. Tiles over it can be moved
// away, and the feedback windows closed.
bool WithinReach(game::Tile tile);

}  // namespace reliability
