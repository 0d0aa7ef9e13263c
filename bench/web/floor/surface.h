// The floor's own pixels: RGBA bytes row by row, as a canvas takes them, drawn a
// rectangle at a time in screen pixels.
#pragma once

#include <cstdint>
#include <memory>

#include "pictures/bitmap.h"

namespace floor_web {

struct Rect {
    int x, y, width, height;
};

// 0xAARRGGBB as the surface holds it: the bytes R, G, B, A of a canvas.
constexpr std::uint32_t CanvasOrder(std::uint32_t argb) {
    return (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
}
// 0xRRGGBB as the surface holds it, opaque.
constexpr std::uint32_t Colour(std::uint32_t rgb) { return CanvasOrder(0xFF000000u | rgb); }

class Surface {
public:
    // Left unset: whoever makes one paints it whole, and fresh memory is slow to touch twice.
    Surface(int width, int height) : width_(width), height_(height), pixels_(new std::uint32_t[Area(width, height)]) {}

    int width() const { return width_; }
    int height() const { return height_; }
    const std::uint32_t* pixels() const { return pixels_.get(); }

    // Each clipped to the surface.
    void Fill(Rect where, std::uint32_t colour);
    void CopyFrom(const Surface& other, Rect where);
    // From one colour at the left to another at the right, as a canvas's linear gradient.
    void Gradient(Rect where, std::uint32_t leftRgb, std::uint32_t rightRgb);
    // The picture's opaque pixels, each a block of scale x scale, its corner at (x, y).
    void Draw(const pictures::Bitmap& picture, int x, int y, int scale);
    // The picture shrunk or grown to size x size, nearest pixel.
    void DrawSized(const pictures::Bitmap& picture, int x, int y, int size);

private:
    static std::size_t Area(int width, int height) { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
    std::uint32_t* Row(int y) { return pixels_.get() + Area(width_, y); }
    Rect Clipped(Rect where) const;
    // Rows y + 1 to y + count - 1 of the span [left, left + width) made copies of row y.
    void RepeatRow(int y, int count, int left, int width);

    int width_, height_;
    std::unique_ptr<std::uint32_t[]> pixels_;
};

}  // namespace floor_web
