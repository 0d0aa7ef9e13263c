// What must hold after anything a child or a desktop does to the program.
#pragma once

#include <string>

#include "tests/harness/headless_program.h"

namespace harness {

// Checks the game's variables, the feedback windows and that every tile can still be
// picked up. Returns the first broken rule, or an empty string when all hold.
std::string BrokenInvariant(const HeadlessProgram& program);

// Whether the tile can be seen and picked up: a corner of at least 16 x 16 pixels of it
// lies inside the board's client area, and some pixel of that is under no control that is
// not a tile. Tiles over it can be moved away, and the feedback windows closed.
bool WithinReach(game::Tile tile);

}  // namespace harness
