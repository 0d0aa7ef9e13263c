#include "painter.h"

#include <algorithm>

namespace platform {

namespace {

// Source-over blend of one pixel onto an opaque target.
Pixel blend(Pixel dst, Pixel src) {
    const unsigned alpha = src >> 24;
    if (alpha == 0xFF) return src;
    if (alpha == 0) return dst;
    Pixel out = 0xFF000000;
    for (int shift = 0; shift <= 16; shift += 8) {
        const unsigned s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        out |= ((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
    }
    return out;
}

}  // namespace

Painter::Painter(Image& target, Point origin, Rect clip)
    : target_(target), origin_(origin),
      clip_(intersection(clip, {0, 0, target.width(), target.height()})) {}

void Painter::fillRect(Rect rect, Color color) {
    const Rect area = intersection(rect.translated(origin_), clip_);
    const Pixel pixel = color.argb();
    for (int y = area.y; y < area.bottom(); ++y) {
        Pixel* row = &target_.at(area.x, y);
        std::fill(row, row + area.width, pixel);
    }
}

void Painter::drawImage(Point at, const Image& image) {
    const Point topLeft = at + origin_;
    const Rect area = intersection({topLeft.x, topLeft.y, image.width(), image.height()}, clip_);
    for (int y = area.y; y < area.bottom(); ++y) {
        const Pixel* src = image.data() + static_cast<std::size_t>(y - topLeft.y) * image.width() + (area.x - topLeft.x);
        Pixel* dst = &target_.at(area.x, y);
        for (int x = 0; x < area.width; ++x) dst[x] = blend(dst[x], src[x]);
    }
}

void Painter::drawFrame(Rect rect, Color color) {
    fillRect({rect.x, rect.y, rect.width, 1}, color);
    fillRect({rect.x, rect.bottom() - 1, rect.width, 1}, color);
    fillRect({rect.x, rect.y, 1, rect.height}, color);
    fillRect({rect.right() - 1, rect.y, 1, rect.height}, color);
}

Painter Painter::within(Rect area) const {
    Painter inner(target_, origin_ + Point{area.x, area.y}, intersection(area.translated(origin_), clip_));
    return inner;
}

}  // namespace platform
