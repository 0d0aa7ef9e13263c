// Nearest-neighbour scaling of the pixel art for the desktop icons: every new pixel
// shows a source pixel that lies under it, and growing skips no source row or column.
#include <cstdint>
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/param_name.h"
#include "tools/nearest_scale.h"

namespace {

struct ScaleCase {
    std::string name;
    int fromWidth, fromHeight, toWidth, toHeight;
};

std::ostream& operator<<(std::ostream& out, const ScaleCase& c) {
    return out << c.fromWidth << "x" << c.fromHeight << " to " << c.toWidth << "x" << c.toHeight;
}

// Each pixel names its own place: x in the green byte, y in the blue one.
pictures::Bitmap NumberedBitmap(int width, int height) {
    pictures::Bitmap bitmap{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.pixels.push_back(0xFF000000u | std::uint32_t(x) << 8 | std::uint32_t(y));
    return bitmap;
}

int SourceX(std::uint32_t pixel) { return (pixel >> 8) & 0xFF; }
int SourceY(std::uint32_t pixel) { return pixel & 0xFF; }

// New pixel i of `to` covers [i, i + 1) * from / to of the source; the source
// pixel it shows must overlap that span.
bool Overlaps(int sourceIndex, int i, int from, int to) {
    return sourceIndex * to < (i + 1) * from && (sourceIndex + 1) * to > i * from;
}

class ScaleNearestTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleNearestTest, EveryPixelShowsASourcePixelUnderIt) {
    const ScaleCase& c = GetParam();
    const pictures::Bitmap scaled = tools::ScaleNearest(NumberedBitmap(c.fromWidth, c.fromHeight), c.toWidth, c.toHeight);
    ASSERT_EQ(scaled.width, c.toWidth);
    ASSERT_EQ(scaled.height, c.toHeight);
    ASSERT_EQ(scaled.pixels.size(), static_cast<std::size_t>(c.toWidth * c.toHeight));
    for (int y = 0; y < c.toHeight; ++y)
        for (int x = 0; x < c.toWidth; ++x) {
            const std::uint32_t pixel = scaled.at(x, y);
            EXPECT_TRUE(Overlaps(SourceX(pixel), x, c.fromWidth, c.toWidth)) << "x " << x << " shows column " << SourceX(pixel);
            EXPECT_TRUE(Overlaps(SourceY(pixel), y, c.fromHeight, c.toHeight)) << "y " << y << " shows row " << SourceY(pixel);
        }
}

TEST_P(ScaleNearestTest, GrowingKeepsEveryRowAndColumn) {
    const ScaleCase& c = GetParam();
    const pictures::Bitmap scaled = tools::ScaleNearest(NumberedBitmap(c.fromWidth, c.fromHeight), c.toWidth, c.toHeight);
    std::set<int> columns, rows;
    for (int x = 0; x < c.toWidth; ++x) columns.insert(SourceX(scaled.at(x, 0)));
    for (int y = 0; y < c.toHeight; ++y) rows.insert(SourceY(scaled.at(0, y)));
    if (c.toWidth >= c.fromWidth) {
        EXPECT_EQ(columns.size(), static_cast<std::size_t>(c.fromWidth));
    }
    if (c.toHeight >= c.fromHeight) {
        EXPECT_EQ(rows.size(), static_cast<std::size_t>(c.fromHeight));
    }
}

// The icon theme's sizes from the 32-pixel apple, and uneven shapes that show a
// swapped axis.
const ScaleCase kCases[] = {
    {"Same32", 32, 32, 32, 32},       {"Halved16", 32, 32, 16, 16},   {"Shrunk22", 32, 32, 22, 22},
    {"Shrunk24", 32, 32, 24, 24},     {"HalfAgain48", 32, 32, 48, 48}, {"Doubled64", 32, 32, 64, 64},
    {"Eightfold256", 32, 32, 256, 256}, {"WideToTall", 4, 2, 6, 9},    {"TallToWide", 3, 7, 8, 2},
    {"OnePixel", 3, 3, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Sizes, ScaleNearestTest, ::testing::ValuesIn(kCases),
                         test_support::ParamName{});

}  // namespace
