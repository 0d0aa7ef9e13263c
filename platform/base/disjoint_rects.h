// A set of areas kept apart from each other, so that each pixel lies in one of them at
// most: what a form repaints and presents, each pixel once.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/base/geometry.h"

namespace platform {

class DisjointRects {
public:
    // Past `most` separate areas, one bounding rectangle is cheaper than the bookkeeping.
    explicit DisjointRects(std::size_t most = 16) : most_(most) {}

    // Adds an area. Separate areas stay apart, so that two far places do not cover all
    // that lies between; an older area gives up what the newer one covers.
    void add(Rect area);
    void clear() { rects_.clear(); }

    bool empty() const { return rects_.empty(); }
    // Whether one of its areas holds all of `area`.
    bool covers(Rect area) const;
    const std::vector<Rect>& rects() const { return rects_; }

private:
    std::size_t most_;
    std::vector<Rect> rects_;
    std::vector<Rect> next_;  // where add builds the new set: its room is kept from add to add
};

}  // namespace platform
