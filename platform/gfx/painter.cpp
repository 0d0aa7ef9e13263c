#include "platform/gfx/painter.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "platform/base/scaling.h"

namespace platform {

namespace {

// Source-over blend of a partly transparent pixel onto an opaque target.
Pixel blend(Pixel dst, Pixel src, unsigned alpha) {
    Pixel out = 0xFF000000;
    for (int shift = 0; shift <= 16; shift += 8) {
        const unsigned s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        out |= ((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
    }
    return out;
}

// Copies the opaque, skips the holes, blends the rest.
void put(Pixel& dst, Pixel src) {
    const unsigned alpha = src >> 24;
    if (alpha == 0xFF)
        dst = src;
    else if (alpha != 0)
        dst = blend(dst, src, alpha);
}

// A row of one colour. Where wchar_t is 32 bits, wmemset is the C library's vectorised fill.
void fillRow(Pixel* row, int width, Pixel pixel) {
    if constexpr (sizeof(wchar_t) == sizeof(Pixel)) {
        std::wmemset(reinterpret_cast<wchar_t*>(row), static_cast<wchar_t>(pixel), static_cast<std::size_t>(width));
    } else {
        std::fill(row, row + width, pixel);
    }
}

// Each of `count` pixels as `scale` of them, side by side.
void magnifyRow(const Pixel* src, int count, int scale, Pixel* out) {
    if (scale == 1) {
        std::memcpy(out, src, static_cast<std::size_t>(count) * sizeof(Pixel));
        return;
    }
    if (scale == 2) {  // the usual high-density screen: two stores, no inner loop
        for (int x = 0; x < count; ++x, out += 2) out[0] = out[1] = src[x];
        return;
    }
    for (int x = 0; x < count; ++x, out += scale) std::fill(out, out + scale, src[x]);
}

void blendRow(const Pixel* src, int count, int scale, Pixel* out) {
    for (int x = 0; x < count; ++x, out += scale)
        for (int i = 0; i < scale; ++i) out[i] = blend(out[i], src[x], src[x] >> 24);
}

}  // namespace

Painter::Painter(Image& target, int scale, Point origin, Rect clip)
    : target_(target), scale_(scale), origin_(origin),
      clip_(intersection(clip, {0, 0, target.width() / scale, target.height() / scale})) {}

Rect Painter::deviceClip() const { return scaled(clip_, scale_); }

void Painter::fillRect(Rect rect, Color color) {
    const Rect area = intersection(scaled(rect.translated(origin_), scale_), deviceClip());
    if (area.empty()) return;
    // The rows after the first are copies of it: a copy runs at the C library's full
    // speed everywhere, where a fill may be a plain loop (the web build's).
    Pixel* first = &target_.at(area.x, area.y);
    fillRow(first, area.width, color.pixel());
    for (int y = area.y + 1; y < area.bottom(); ++y)
        std::memcpy(&target_.at(area.x, y), first, static_cast<std::size_t>(area.width) * sizeof(Pixel));
}

// Row by row of the image: an opaque run is magnified into the first of its screen rows
// and copied whole into the others; a blended run depends on what lies under each screen
// row, so each is blended anew.
void Painter::drawImage(Point at, const Image& image, const ImageRuns& runs) {
    const Point topLeft = at + origin_;
    const Rect area = intersection({topLeft.x, topLeft.y, image.width(), image.height()}, clip_);
    const int s = scale_;
    for (int row = area.y - topLeft.y; row < area.bottom() - topLeft.y; ++row) {
        const Pixel* src = image.data() + static_cast<std::size_t>(row) * image.width();
        const int top = (topLeft.y + row) * s;
        for (const ImageRuns::Run& run : runs.row(row)) {
            const int from = std::max(run.x, area.x - topLeft.x);
            const int to = std::min(run.x + run.length, area.right() - topLeft.x);
            if (from >= to) continue;
            const int left = (topLeft.x + from) * s;
            if (run.opaque) {
                Pixel* first = &target_.at(left, top);
                magnifyRow(src + from, to - from, s, first);
                for (int y = top + 1; y < top + s; ++y)
                    std::memcpy(&target_.at(left, y), first, static_cast<std::size_t>(to - from) * s * sizeof(Pixel));
            } else {
                for (int y = top; y < top + s; ++y) blendRow(src + from, to - from, s, &target_.at(left, y));
            }
        }
    }
}

void Painter::drawDeviceImage(Point at, const Image& image, Point offset) {
    const Point topLeft{(at.x + origin_.x) * scale_ + offset.x, (at.y + origin_.y) * scale_ + offset.y};
    const Rect area = intersection({topLeft.x, topLeft.y, image.width(), image.height()}, deviceClip());
    for (int y = area.y; y < area.bottom(); ++y) {
        const Pixel* src = image.data() + static_cast<std::size_t>(y - topLeft.y) * image.width();
        Pixel* dst = &target_.at(0, y);
        for (int x = area.x; x < area.right(); ++x) put(dst[x], src[x - topLeft.x]);
    }
}

void Painter::drawFrame(Rect rect, Color color) {
    fillRect({rect.x, rect.y, rect.width, 1}, color);
    fillRect({rect.x, rect.bottom() - 1, rect.width, 1}, color);
    fillRect({rect.x, rect.y, 1, rect.height}, color);
    fillRect({rect.right() - 1, rect.y, 1, rect.height}, color);
}

Painter Painter::within(Rect area) const {
    return Painter(target_, scale_, origin_ + Point{area.x, area.y}, intersection(area.translated(origin_), clip_));
}

}  // namespace platform
