/*
 * Draws solid rectangles, gradients, copies and scaled pictures into a buffer of 32-bit pixels.
 * Drawing calls first cut their rectangle to the buffer with Clipped and touch only what is left,
 * so a place may lie partly or wholly outside. Where rows come out alike, one is worked out and
 * RepeatRow copies it down.
 */
#include "bench/web/floor/surface.h"

#include <algorithm>
#include <cstring>

namespace floor_web {

// On a 10 x 10 surface {-2, 0, 5, 4} becomes {0, 0, 3, 4}. A rectangle wholly outside gets a width
// or height of 0, though its corner may still lie past the edge, so callers test for that before
// using Row.
Rect Surface::Clipped(Rect where) const {
    const int left = std::max(where.x, 0), top = std::max(where.y, 0);
    const int right = std::min(where.x + where.width, width_), bottom = std::min(where.y + where.height, height_);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// `count` includes row y itself, so 1 copies nothing. Only the bottom is cut here; left and width
// must already be clipped.
void Surface::RepeatRow(int y, int count, int left, int width) {
    const std::uint32_t* first = Row(y) + left;
    for (int row = y + 1; row < std::min(y + count, height_); ++row)
        std::memcpy(Row(row) + left, first, static_cast<std::size_t>(width) * sizeof *first);
}

// One row filled, the others copied from it: a copy is one instruction with bulk memory.
void Surface::Fill(Rect where, std::uint32_t colour) {
    const Rect r = Clipped(where);
    if (r.width == 0 || r.height == 0) return;
    std::fill_n(Row(r.y) + r.x, r.width, colour);
    RepeatRow(r.y, r.height, r.x, r.width);
}

// Clipped to this surface only: `other` must hold the same rectangle too. The row offset uses its
// own width, so the two widths may differ.
void Surface::CopyFrom(const Surface& other, Rect where) {
    const Rect r = Clipped(where);
    for (int y = r.y; y < r.y + r.height; ++y)
        std::memcpy(Row(y) + r.x, other.pixels() + Area(other.width_, y) + r.x, static_cast<std::size_t>(r.width) * 4);
}

void Surface::Gradient(Rect where, std::uint32_t leftRgb, std::uint32_t rightRgb) {
    const Rect r = Clipped(where);
    if (r.width == 0 || r.height == 0) return;
    const auto channel = [&](int shift, int x) {
        const int from = (leftRgb >> shift) & 0xFF, to = (rightRgb >> shift) & 0xFF;
        // The last column lands exactly on the right colour, hence width - 1; the 1 keeps a single
        // column from dividing by zero. From 10 to 166 over 5 columns, the middle one is 10 + 156
        // * 2 / 4 = 88. Measuring from where.x, not r.x, keeps the colours in place when the left
        // is cut off.
        const int span = std::max(where.width - 1, 1);
        return static_cast<std::uint32_t>(from + (to - from) * (x - where.x) / span) << shift;
    };
    std::uint32_t* line = Row(r.y);
    for (int x = r.x; x < r.x + r.width; ++x) line[x] = Colour(channel(16, x) | channel(8, x) | channel(0, x));
    RepeatRow(r.y, r.height, r.x, r.width);
}

void Surface::DrawSized(const pictures::Bitmap& picture, int x, int y, int size) {
    const Rect r = Clipped({x, y, size, size});
    for (int row = r.y; row < r.y + r.height; ++row) {
        std::uint32_t* line = Row(row);
        for (int column = r.x; column < r.x + r.width; ++column) {
            // With 32-pixel art at size 16, the sixth column (5) reads art column 10. Size 0
            // leaves no columns, so nothing is divided by it.
            const std::uint32_t pixel = picture.at((column - x) * picture.width / size, (row - y) * picture.height / size);
            if (pixel >> 24 == 0xFF) line[column] = CanvasOrder(pixel);
        }
    }
}

void Surface::Draw(const pictures::Bitmap& picture, int x, int y, int scale) {
    const Rect r = Clipped({x, y, picture.width * scale, picture.height * scale});
    if (r.width == 0 || r.height == 0) return;
    for (int row = 0; row < picture.height; ++row) {
        const int top = y + row * scale;
        if (top + scale <= r.y || top >= r.y + r.height) continue;
        // A block cut by the top edge starts partway down: at y = -3 and scale 2, art row 1 has
        // top -1, so it is drawn at row 0 and repeated for one row only.
        const int first = std::max(top, r.y);
        std::uint32_t* line = Row(first);
        for (int column = 0; column < picture.width; ++column) {
            const std::uint32_t pixel = picture.at(column, row);
            if (pixel >> 24 != 0xFF) continue;
            const int left = std::max(x + column * scale, r.x), right = std::min(x + (column + 1) * scale, r.x + r.width);
            if (left < right) std::fill(line + left, line + right, CanvasOrder(pixel));
        }
        // The whole span is copied, with what shows through clear pixels, so the background must
        // already be alike down each block's rows, as it is when everything sits at multiples of
        // the scale.
        RepeatRow(first, std::min(top + scale, r.y + r.height) - first, r.x, r.width);
    }
}

}  // namespace floor_web
