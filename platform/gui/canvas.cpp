#include "platform/gui/canvas.h"

#include <cstdlib>
#include <vector>

#include "platform/gui/form.h"
#include "platform/gfx/painter.h"

namespace platform {

void Canvas::lineTo(int x, int y) {
    const Point from = position_, to{x, y};
    position_ = to;
    if (from == to) return;

    const int w = std::max(pen_.width, 1);
    const Point stamp{w / 2, w / 2};
    if (from.x == to.x || from.y == to.y) {
        // Across or down, as most lines go: the squares make one rectangle,
        // filled at once rather than a square for each pixel.
        const Point last{to.x - (to.x > from.x) + (to.x < from.x), to.y - (to.y > from.y) + (to.y < from.y)};
        const Rect line = boundingUnion({from.x - stamp.x, from.y - stamp.y, w, w}, {last.x - stamp.x, last.y - stamp.y, w, w});
        form_.drawStraight(line, [&](Painter& painter) { painter.fillRect(line, pen_.color); });
        return;
    }
    // Bresenham over the pixels from `from` up to, not including, `to`.
    std::vector<Rect> squares;
    Rect covered;
    const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    for (Point p = from; p != to;) {
        squares.push_back({p.x - stamp.x, p.y - stamp.y, w, w});
        covered = boundingUnion(covered, squares.back());
        const int twice = 2 * error;
        if (twice >= dy) { error += dy; p.x += sx; }
        if (twice <= dx) { error += dx; p.y += sy; }
    }
    form_.drawStraight(covered, [&](Painter& painter) {
        for (const Rect& square : squares) painter.fillRect(square, pen_.color);
    });
}

}  // namespace platform
