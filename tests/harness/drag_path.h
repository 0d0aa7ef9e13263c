// The one way a drag is played wherever a program is driven: the points the pointer
// passes on its way from where it pressed to where it lets go, as a hand carries a tile.
// Works on any point type with int members x and y.
#pragma once

#include <algorithm>
#include <vector>

namespace harness {

// The pointer's positions after `from`, each at most `step` pixels from the one before
// along either axis, the last one `to`. Never empty: a drag moves at least once, so a
// tile gripped off its centre still comes to rest where it is carried.
template <typename Point>
std::vector<Point> DragPath(Point from, Point to, int step) {
    step = std::max(step, 1);
    std::vector<Point> path;
    Point at = from;
    do {
        at.x += std::clamp(to.x - at.x, -step, step);
        at.y += std::clamp(to.y - at.y, -step, step);
        path.push_back(at);
    } while (at.x != to.x || at.y != to.y);
    return path;
}

}  // namespace harness
