/*
 * Decodes text art at run time: the rows are read top to bottom, and each character is looked up
 * in the legend to give one pixel.
 */
#include "pictures/pixel_art.h"

#include <algorithm>
#include <cassert>

namespace pictures {

namespace {

std::uint32_t ColourOf(char symbol, std::span<const Ink> legend) {
    // Not std::ranges::find: the web build's libc++ (LLVM 14) has no range algorithms yet.
    auto ink = std::find_if(legend.begin(), legend.end(), [symbol](const Ink& entry) { return entry.symbol == symbol; });
    assert(ink != legend.end() && "a character of the art is missing from its legend");
    return InScreenOrder(ink != legend.end() ? ink->argb : kClear);
}

}  // namespace

Bitmap Decode(std::span<const std::string_view> rows, std::span<const Ink> legend) {
    Bitmap bitmap;
    // Has to come before rows.front(), which is undefined on an empty span; no rows gives a 0 x 0
    // bitmap.
    if (rows.empty()) return bitmap;
    bitmap.width = static_cast<int>(rows.front().size());
    bitmap.height = static_cast<int>(rows.size());
    bitmap.pixels.reserve(static_cast<std::size_t>(bitmap.width) * rows.size());
    for (std::string_view row : rows) {
        // Bitmap::at finds a pixel at y * width + x, so one short row would shift the pixels of
        // the rows below it.
        assert(row.size() == rows.front().size());
        for (char symbol : row) bitmap.pixels.push_back(ColourOf(symbol, legend));
    }
    return bitmap;
}

}  // namespace pictures
