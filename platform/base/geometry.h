// Points and rectangles in integer pixels, y growing downward.
#pragma once

#include <algorithm>
#include <ostream>

namespace platform {

struct Point {
    int x = 0, y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(Point, Point) = default;
};

// Half-open: covers x .. x + width - 1 and y .. y + height - 1.
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;

    // One past the last column: x 2 and width 3 give 5, while the last pixel covered is at 4.
    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Point p) const {
        return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
    }
    constexpr Rect translated(Point by) const { return {x + by.x, y + by.y, width, height}; }
    friend constexpr bool operator==(Rect, Rect) = default;
};

constexpr Rect intersection(Rect a, Rect b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.right(), b.right()), bottom = std::min(a.bottom(), b.bottom());
    // Rectangles that only share an edge have right == left and so do not meet. Every empty result
    // is the same Rect{} at the origin, whatever the inputs' positions.
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

// An empty `inner` counts as held only when it equals Rect{}, since that is what an empty
// intersection returns: {5,5,0,0} is not contained even in {0,0,10,10}.
constexpr bool contains(Rect outer, Rect inner) { return intersection(outer, inner) == inner; }

// The smallest rectangle holding both; an empty rectangle adds nothing.
constexpr Rect boundingUnion(Rect a, Rect b) {
    // Without these two checks the empty Rect that DisjointRects::add starts its union from would
    // stretch the result to the origin.
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.right(), b.right()), bottom = std::max(a.bottom(), b.bottom());
    return {left, top, right - left, bottom - top};
}

inline std::ostream& operator<<(std::ostream& out, Point p) {
    return out << '(' << p.x << ',' << p.y << ')';
}
inline std::ostream& operator<<(std::ostream& out, Rect r) {
    return out << '[' << r.x << ',' << r.y << ' ' << r.width << 'x' << r.height << ']';
}

}  // namespace platform
