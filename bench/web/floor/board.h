// What the floor paints: the board as the game's page first shows it, and the board's
// window frame around it, from the game's own pixel art and board tables.
#pragma once

#include "bench/web/floor/surface.h"
#include "game/board.h"
#include "pictures/bitmap.h"

namespace floor_web {

const pictures::Bitmap& Art(game::Symbol symbol);

// The green, the 22 tiles at home, the apples of 3 + 4 and the grid, at the scale.
void PaintBoard(Surface& board, int scale);

// The part of the frame (in layout pixels of the frame, kFrameStrips) that `strip` holds:
// the border, the title bar with its apple and the close box; the caption is the page's.
void PaintFrame(Surface& strip, Rect part, int scale);

}  // namespace floor_web
