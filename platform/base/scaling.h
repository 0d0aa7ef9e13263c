// Between layout pixels, the unit of every position and size above the layer, and the
// screen's own pixels: a whole number of them per layout pixel each way.
#pragma once

#include "platform/base/geometry.h"

namespace platform {

// Rounds toward minus infinity, so that every screen pixel of a layout pixel's block,
// left or above the origin too, falls in that layout pixel.
constexpr int floorDiv(int value, int by) { return value >= 0 ? value / by : -((-value + by - 1) / by); }
constexpr int ceilDiv(int value, int by) { return -floorDiv(-value, by); }

constexpr Point floorDiv(Point p, int by) { return {floorDiv(p.x, by), floorDiv(p.y, by)}; }
constexpr Rect scaled(Rect rect, int scale) {
    return {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}

}  // namespace platform
