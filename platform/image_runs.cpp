/*
 * Cuts each image row into stretches of opaque or partly transparent pixels and drops the fully
 * transparent ones, so drawing need not sort pixels by alpha again.
 */
#include "image_runs.h"

namespace platform {

namespace {

enum class Kind { Hole, Blend, Opaque };

Kind kindOf(Pixel pixel) {
    const unsigned alpha = pixel >> 24;
    return alpha == 0 ? Kind::Hole : alpha == 0xFF ? Kind::Opaque : Kind::Blend;
}

}  // namespace

ImageRuns::ImageRuns(const Image& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width();) {
            const Kind kind = kindOf(image.at(x, y));
            int end = x + 1;
            while (end < image.width() && kindOf(image.at(end, y)) == kind) ++end;
            if (kind != Kind::Hole) runs_.push_back({x, end - x, kind == Kind::Opaque});
            x = end;
        }
        // The count so far marks where this row's runs end; a row of holes still gets its entry.
        rowStart_.push_back(runs_.size());
    }
}

}  // namespace platform
