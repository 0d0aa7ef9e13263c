/*
 * Draws a line by stamping pen-sized squares along a Bresenham path onto the form's surface, then
 * reports their bounding rectangle to the form once.
 */
#include "canvas.h"

#include <cstdlib>

#include "form.h"
#include "painter.h"

namespace platform {

void Canvas::lineTo(int x, int y) {
    const Point from = position_, to{x, y};
    position_ = to;
    if (from == to) return;

    Image& surface = form_.surface_;
    // A width below 1 would leave the stamped square empty.
    const int w = std::max(pen_.width, 1);
    const Point stamp{w / 2, w / 2};
    Painter painter(surface, {0, 0}, {0, 0, surface.width(), surface.height()});

    // Bresenham over the pixels from `from` up to, not including, `to`.
    const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    Rect covered;
    for (Point p = from; p != to;) {
        const Rect square{p.x - stamp.x, p.y - stamp.y, w, w};
        painter.fillRect(square, pen_.color);
        covered = boundingUnion(covered, square);
        // Both tests use the error from before either step, so one pass can move diagonally: (0,0)
        // to (2,1) stamps (0,0) and (1,1).
        const int twice = 2 * error;
        if (twice >= dy) { error += dy; p.x += sx; }
        if (twice <= dx) { error += dx; p.y += sy; }
    }
    form_.drawn(covered);
}

}  // namespace platform
