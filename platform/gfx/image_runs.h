// An image cut, row by row, into runs of pixels to copy as they are (opaque) and runs to
// blend (partly transparent), the holes left out. Made once for a picture, it draws in a
// fraction of the time a blend of every pixel takes: pictures are mostly ink and holes.
#pragma once

#include <span>
#include <vector>

#include "platform/gfx/image.h"

namespace platform {

class ImageRuns {
public:
    struct Run {
        int x = 0, length = 0;
        bool opaque = false;
    };

    ImageRuns() = default;
    explicit ImageRuns(const Image& image);

    // The runs of row y, left to right.
    std::span<const Run> row(int y) const {
        return std::span(runs_).subspan(rowStart_[y], rowStart_[y + 1] - rowStart_[y]);
    }

private:
    std::vector<Run> runs_;
    std::vector<std::size_t> rowStart_{0};  // row y's runs are runs_[rowStart_[y] .. rowStart_[y + 1])
};

}  // namespace platform
