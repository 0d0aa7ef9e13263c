// The board as the floor paints it into a top-down 32-bit DIB, each board pixel a
// scale x scale block: the green, the 22 tiles at home, the apples of 3 + 4 in the slots
// and the five boxes' lines, from the game's own tables and pixel art.
#pragma once

#include <windows.h>

#include <cstdint>

#include "pictures/bitmap.h"

namespace win32_floor {

// A DIB's pixels and its device context, for GDI and for writing pixels directly.
struct Canvas {
    HDC dc = nullptr;
    std::uint32_t* bits = nullptr;
    int width = 0, height = 0;
    int scale = 1;
};

// A square of the board, in the DIB's pixels: a tile's or a slot's.
RECT SquareAt(int left, int top, int scale);

void PaintBoard(const Canvas& canvas);
// The tile of digit 0 in the first row at (left, top), in board pixels.
void PaintTile(const Canvas& canvas, int left, int top);
// The lines again, as the game's tick draws them.
void PaintLines(const Canvas& canvas);
// The lines' rectangles, in the DIB's pixels.
int LineRects(RECT* rects, int scale);

}  // namespace win32_floor
