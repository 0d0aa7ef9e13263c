#include "tools/nearest_scale.h"

#include <cassert>
#include <cstddef>

namespace tools {

namespace {

// The source index under the centre of new pixel `i` of `to`: (i + 1/2) * from / to,
// in integers. Sampling centres rather than left edges spreads the dropped or
// doubled pixels evenly, where left edges would lose the last row and column.
int SourceIndex(int i, int from, int to) {
    return static_cast<int>((2LL * i + 1) * from / (2LL * to));
}

}  // namespace

pictures::Bitmap ScaleNearest(const pictures::Bitmap& source, int width, int height) {
    assert(width > 0 && height > 0 && !source.empty());
    pictures::Bitmap scaled{width, height, {}};
    scaled.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const int sourceY = SourceIndex(y, source.height, height);
        for (int x = 0; x < width; ++x) scaled.pixels.push_back(source.at(SourceIndex(x, source.width, width), sourceY));
    }
    return scaled;
}

}  // namespace tools
