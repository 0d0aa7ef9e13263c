/*
 * Paints the board into a DIB by two routes: GDI fills the solid rectangles, and pictures are
 * written straight into its memory. PaintBoard works from back to front, with the lines last so
 * that they lie over whatever they cross. PaintTile and PaintLines later redo single parts on the
 * same canvas. Places come in board pixels and are multiplied by the canvas's scale.
 */
#include "bench/win32_floor/floor_paint.h"

#include <algorithm>
#include <cstdlib>

#include "game/board.h"
#include "pictures/pictures.h"

namespace win32_floor {

namespace {

constexpr COLORREF kGreen = RGB(0, 128, 0), kWhite = RGB(255, 255, 255);
constexpr int kRedApples = 3, kGreenApples = 4;

void Fill(const Canvas& canvas, const RECT& rect, COLORREF colour) {
    // The stock DC brush takes its colour from the DC, so there is no brush to create or delete
    // for each fill. FillRect leaves out the right and bottom edges, which is why the rectangles
    // here end one past their last pixel.
    SetDCBrushColor(canvas.dc, colour);
    FillRect(canvas.dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// Written straight into the DIB: opaque pixels as blocks, clear ones let the board through.
void PaintPicture(const Canvas& canvas, const pictures::Bitmap& picture, int left, int top) {
    GdiFlush();  // GDI's own drawing lands first
    const int s = canvas.scale;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // The art's 0xAARRGGBB is already the order of a 32-bit BI_RGB DIB, so pixels go in
            // unchanged.
            const std::uint32_t pixel = picture.at(x, y);
            if (pixel >> 24 == 0) continue;
            for (int dy = 0; dy < s; ++dy) {
                // At scale 2, art pixel (3, 1) of a picture at (10, 5) fills columns 26 and 27 of
                // rows 12 and 13.
                std::uint32_t* row = canvas.bits + static_cast<std::size_t>((top + y) * s + dy) * canvas.width;
                std::fill_n(row + (left + x) * s, s, pixel);
            }
        }
}

const pictures::Bitmap& TilePicture(const game::TileLayout& tile) {
    if (tile.symbol == game::Symbol::Plus) return pictures::Plus();
    if (tile.symbol == game::Symbol::Equals) return pictures::Equals();
    // Relies on each digit's symbol having the digit itself as its value; the two signs are dealt
    // with above.
    return pictures::Digit(static_cast<int>(tile.symbol));
}

}  // namespace

RECT SquareAt(int left, int top, int scale) {
    const int side = game::kControlSize * scale;
    return {left * scale, top * scale, left * scale + side, top * scale + side};
}

void PaintBoard(const Canvas& canvas) {
    Fill(canvas, {0, 0, canvas.width, canvas.height}, kGreen);
    for (const game::TileLayout& tile : game::kTiles) PaintPicture(canvas, TilePicture(tile), tile.homeLeft, tile.homeTop);
    for (int slot = 0; slot < kRedApples + kGreenApples; ++slot)
        PaintPicture(canvas, slot < kRedApples ? pictures::RedApple() : pictures::GreenApple(), game::kSlotLeft[slot],
                     game::kSlotTop);
    PaintLines(canvas);
}

void PaintTile(const Canvas& canvas, int left, int top) {
    // Without the green, what was in the square before would show through the picture's clear
    // pixels.
    Fill(canvas, SquareAt(left, top, canvas.scale), kGreen);
    PaintPicture(canvas, pictures::Digit(0), left, top);
}

// A width-2 pen covers c - 1 and c across each line.
int LineRects(RECT* rects, int scale) {
    // `rects` needs room for one entry per grid line. Taking min and max lets a line run either
    // way: one from (50, 20) to (10, 20) becomes 9 to 51 across and 19 to 21 down, then 18 to 102
    // and 38 to 42 at scale 2.
    int count = 0;
    for (const game::Line& line : game::kGridLines) {
        const int x = std::min(line.x1, line.x2) - 1, y = std::min(line.y1, line.y2) - 1;
        const int right = std::max(line.x1, line.x2) + 1, bottom = std::max(line.y1, line.y2) + 1;
        rects[count++] = {x * scale, y * scale, right * scale, bottom * scale};
    }
    return count;
}

void PaintLines(const Canvas& canvas) {
    RECT rects[game::kGridLines.size()];
    const int count = LineRects(rects, canvas.scale);
    for (int i = 0; i < count; ++i) Fill(canvas, rects[i], kWhite);
}

}  // namespace win32_floor
