#include "platform/gfx/image_runs.h"

namespace platform {

namespace {

unsigned alphaOf(Pixel pixel) { return pixel >> 24; }

// Whether a pixel is partly transparent, neither a hole nor opaque.
bool blends(Pixel pixel) { return alphaOf(pixel) - 1 < 0xFE; }

}  // namespace

// A loop of its own for each kind, over a row pointer: every pixel of every picture
// passes here, and the web page's start-up runs it before the first window is up.
ImageRuns::ImageRuns(const Image& image) {
    const int width = image.width();
    rowStart_.reserve(static_cast<std::size_t>(image.height()) + 1);
    for (int y = 0; y < image.height(); ++y) {
        const Pixel* row = image.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width;) {
            const unsigned alpha = alphaOf(row[x]);
            int end = x + 1;
            if (alpha == 0) {
                while (end < width && alphaOf(row[end]) == 0) ++end;
            } else if (alpha == 0xFF) {
                while (end < width && alphaOf(row[end]) == 0xFF) ++end;
                runs_.push_back({x, end - x, true});
            } else {
                while (end < width && blends(row[end])) ++end;
                runs_.push_back({x, end - x, false});
            }
            x = end;
        }
        rowStart_.push_back(runs_.size());
    }
}

}  // namespace platform
