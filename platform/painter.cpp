/*
 * Fills rectangles and blends images into a target image. Each drawing call shifts its rectangle
 * by the origin and cuts it to the clip, and the pixel loops run over what is left. The
 * constructor cuts the clip to the target, and within() can only narrow it further, so nested
 * painters stay inside their parents.
 */
#include "painter.h"

#include <algorithm>
#include <cwchar>

namespace platform {

namespace {

// Source-over blend of a partly transparent pixel onto an opaque target.
Pixel blend(Pixel dst, Pixel src, unsigned alpha) {
    Pixel out = 0xFF000000;
    for (int shift = 0; shift <= 16; shift += 8) {
        const unsigned s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        // Adding 127 rounds to the nearest value instead of down: s 1 over d 0 at alpha 128 gives
        // 255 / 255 = 1, not 0. The two weights sum to 255, so no channel spills into the next.
        out |= ((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
    }
    return out;
}

// A row of one colour. Where wchar_t is 32 bits, wmemset is the C library's vectorised fill.
void fillRow(Pixel* row, int width, Pixel pixel) {
    if constexpr (sizeof(wchar_t) == sizeof(Pixel)) {
        std::wmemset(reinterpret_cast<wchar_t*>(row), static_cast<wchar_t>(pixel), static_cast<std::size_t>(width));
    } else {
        std::fill(row, row + width, pixel);
    }
}

}  // namespace

Painter::Painter(Image& target, Point origin, Rect clip)
    : target_(target), origin_(origin),
      clip_(intersection(clip, {0, 0, target.width(), target.height()})) {}

void Painter::fillRect(Rect rect, Color color) {
    const Rect area = intersection(rect.translated(origin_), clip_);
    const Pixel pixel = color.argb();
    for (int y = area.y; y < area.bottom(); ++y) fillRow(&target_.at(area.x, y), area.width, pixel);
}

void Painter::drawImage(Point at, const Image& image) {
    const Point topLeft = at + origin_;
    const Rect area = intersection({topLeft.x, topLeft.y, image.width(), image.height()}, clip_);
    for (int y = area.y; y < area.bottom(); ++y) {
        // Steps over the source rows and columns that are clipped off: with topLeft.x at -3 and
        // area.x at 0, copying starts at source column 3.
        const Pixel* src = image.data() + static_cast<std::size_t>(y - topLeft.y) * image.width() + (area.x - topLeft.x);
        Pixel* dst = &target_.at(area.x, y);
        // Copy the opaque, skip the holes, blend the rest.
        for (int x = 0; x < area.width; ++x) {
            const Pixel pixel = src[x];
            const unsigned alpha = pixel >> 24;
            if (alpha == 0xFF)
                dst[x] = pixel;
            else if (alpha != 0)
                dst[x] = blend(dst[x], pixel, alpha);
        }
    }
}

void Painter::drawImage(Point at, const Image& image, const ImageRuns& runs) {
    const Point topLeft = at + origin_;
    const Rect area = intersection({topLeft.x, topLeft.y, image.width(), image.height()}, clip_);
    for (int y = area.y; y < area.bottom(); ++y) {
        const Pixel* src = image.data() + static_cast<std::size_t>(y - topLeft.y) * image.width();
        Pixel* dst = &target_.at(0, y);
        for (const ImageRuns::Run& run : runs.row(y - topLeft.y)) {
            // Runs count from the image's left edge, so the clip is brought to the same origin:
            // with the image at -4 and the area from 0, a run at 2 of length 6 is drawn from
            // column 4.
            const int from = std::max(run.x, area.x - topLeft.x);
            const int to = std::min(run.x + run.length, area.right() - topLeft.x);
            // A run outside the clip leaves from at or past to, a range std::copy must not be
            // given; the blend loop simply does not start.
            if (run.opaque && from < to) std::copy(src + from, src + to, dst + (topLeft.x + from));
            for (int x = from; !run.opaque && x < to; ++x)
                dst[topLeft.x + x] = blend(dst[topLeft.x + x], src[x], src[x] >> 24);
        }
    }
}

void Painter::drawFrame(Rect rect, Color color) {
    fillRect({rect.x, rect.y, rect.width, 1}, color);
    // Corners are filled twice, which does not show because fillRect overwrites.
    fillRect({rect.x, rect.bottom() - 1, rect.width, 1}, color);
    fillRect({rect.x, rect.y, 1, rect.height}, color);
    fillRect({rect.right() - 1, rect.y, 1, rect.height}, color);
}

Painter Painter::within(Rect area) const {
    Painter inner(target_, origin_ + Point{area.x, area.y}, intersection(area.translated(origin_), clip_));
    return inner;
}

}  // namespace platform
