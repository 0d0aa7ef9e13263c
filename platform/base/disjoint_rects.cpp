#include "platform/base/disjoint_rects.h"

#include <algorithm>

namespace platform {

namespace {

// What of `from` lies outside `cut`, as up to four rectangles: the bands above and below
// it, then the parts left and right of it.
void addRemainder(Rect from, Rect cut, std::vector<Rect>& out) {
    const Rect common = intersection(from, cut);
    if (common.empty()) {
        out.push_back(from);
        return;
    }
    const Rect pieces[] = {
        {from.x, from.y, from.width, common.y - from.y},
        {from.x, common.bottom(), from.width, from.bottom() - common.bottom()},
        {from.x, common.y, common.x - from.x, common.height},
        {common.right(), common.y, from.right() - common.right(), common.height},
    };
    for (const Rect& piece : pieces)
        if (!piece.empty()) out.push_back(piece);
}

}  // namespace

bool DisjointRects::covers(Rect area) const {
    return std::any_of(rects_.begin(), rects_.end(), [&](Rect held) { return contains(held, area); });
}

void DisjointRects::add(Rect area) {
    if (area.empty() || covers(area)) return;
    // A form adds a few areas on every move of a dragged tile: no allocation once warm.
    next_.clear();
    for (const Rect& held : rects_) addRemainder(held, area, next_);
    next_.push_back(area);
    rects_.swap(next_);
    if (rects_.size() > most_) {
        Rect all;
        for (const Rect& held : rects_) all = boundingUnion(all, held);
        rects_.assign(1, all);
    }
}

}  // namespace platform
