// Pictures draw through their runs of opaque, partly transparent and empty pixels: the
// result must be the pixel-by-pixel blend, wherever the picture lands and however the
// repaint clips it.
#include <gtest/gtest.h>

#include "platform/gfx/image_runs.h"
#include "platform/gfx/painter.h"
#include "tests/support/param_name.h"

namespace platform {
namespace {

// Ink, holes and half-transparent edges in every row, runs starting and ending anywhere.
Image MixedPicture() {
    Image image(12, 5);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int kind = (x + 2 * y) % 5;
            image.at(x, y) = kind < 2 ? 0x00FFFFFF : kind == 2 ? 0x80FF0000 : 0xFF0000FF | (x << 8);
        }
    return image;
}

struct RunsCase {
    const char* name;
    Point at;   // where the picture's top-left lands
    Rect clip;  // what is being repainted
};

std::ostream& operator<<(std::ostream& out, const RunsCase& c) { return out << c.name; }

const RunsCase kRunsCases[] = {
    {"whole_inside", {4, 3}, {0, 0, 30, 20}},
    {"off_the_left_and_top", {-5, -2}, {0, 0, 30, 20}},
    {"off_the_right_and_bottom", {22, 17}, {0, 0, 30, 20}},
    {"clipped_through_the_middle", {4, 3}, {7, 4, 5, 2}},
    {"clip_ends_inside_a_run", {0, 0}, {3, 0, 1, 5}},
    {"clip_misses_it", {4, 3}, {20, 0, 5, 5}},
};

class ImageRunsTest : public ::testing::TestWithParam<RunsCase> {};

// At every scale, the picture blended pixel by pixel at scale 1 (as an image at the
// target's own resolution is drawn), each pixel grown into a solid block.
TEST_P(ImageRunsTest, DrawsAsTheBlendOfEveryPixelMagnified) {
    const Image picture = MixedPicture();
    const ImageRuns runs(picture);
    Image reference(30, 20, 0xFF008000);
    Painter(reference, 1, {0, 0}, GetParam().clip).drawDeviceImage(GetParam().at, picture);
    for (int scale : {1, 2, 3}) {
        Image withRuns(30 * scale, 20 * scale, 0xFF008000);
        Painter(withRuns, scale, {0, 0}, GetParam().clip).drawImage(GetParam().at, picture, runs);
        for (int y = 0; y < 20 * scale; ++y)
            for (int x = 0; x < 30 * scale; ++x)
                ASSERT_EQ(withRuns.at(x, y), reference.at(x / scale, y / scale)) << "scale " << scale << " at " << Point{x, y};
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, ImageRunsTest, ::testing::ValuesIn(kRunsCases),
                         test_support::ParamName{});

}  // namespace
}  // namespace platform
