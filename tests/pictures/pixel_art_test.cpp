// Turning rows of text into pixels, as the compiler does for the program's pictures.
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/param_name.h"
#include "pictures/pixel_art.h"

namespace {

using pictures::Ink;
using pictures::PixelArt;

// Decodes three tiny pieces of text art with one legend and compares the bitmaps with pixel lists
// written out by hand. The decoding happens in constant expressions, so a failure there stops the
// build, while ToBitmap and the comparisons run with the tests. The table covers size and pixel
// order, and a last test covers lookup by column and row.
constexpr std::uint32_t kInk = 0xFF123456;
constexpr std::uint32_t kPaper = 0xFFABCDEF;
constexpr std::uint32_t kClear = pictures::kClear;
constexpr std::array<Ink, 3> kLegend{{{'.', kClear}, {'#', kInk}, {'o', kPaper}}};

constexpr auto kOnePixel = pictures::DecodeWhileCompiling(PixelArt<1, 1>{{"#"}}, kLegend);
// Width comes before height in the template arguments: three characters across, two rows down. The
// rows differ, so reading them in the wrong order would change the result.
constexpr auto kTwoRows = pictures::DecodeWhileCompiling(PixelArt<3, 2>{{"#.o", "o#."}}, kLegend);
constexpr auto kOneColumn = pictures::DecodeWhileCompiling(PixelArt<1, 3>{{"o", "#", "."}}, kLegend);

struct DecodeCase {
    std::string name;
    pictures::Bitmap bitmap;
    int width, height;
    // Row by row from the top, each row from the left, width times height entries: "#.o" over
    // "o#." gives ink, clear, paper, paper, ink, clear.
    std::vector<std::uint32_t> argb;  // as the legend writes them
};

std::ostream& operator<<(std::ostream& out, const DecodeCase& c) { return out << c.name; }

// The bitmaps are made while this table is built at start-up. The decoded art they come from is
// constexpr, so it is ready before then.
const DecodeCase kDecodeCases[] = {
    {"OnePixel", kOnePixel.ToBitmap(), 1, 1, {kInk}},
    {"RowsFromTheTopLeftAcross", kTwoRows.ToBitmap(), 3, 2, {kInk, kClear, kPaper, kPaper, kInk, kClear}},
    {"OneColumnDown", kOneColumn.ToBitmap(), 1, 3, {kPaper, kInk, kClear}},
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, GivesEachCharacterItsLegendColourInTheScreensOrder) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(c.bitmap.width, c.width);
    EXPECT_EQ(c.bitmap.height, c.height);
    std::vector<std::uint32_t> expected;
    for (std::uint32_t argb : c.argb) expected.push_back(argb);
    EXPECT_EQ(c.bitmap.pixels, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecodeTest, ::testing::ValuesIn(kDecodeCases), test_support::ParamName{});

TEST(PixelArt, ABitmapIsReadByColumnAndRow) {
    const pictures::Bitmap bitmap = kTwoRows.ToBitmap();
    // Column 2 of row 0 is the last character of "#.o". The art has only two rows, so the same
    // numbers taken as row 2, column 0 would name no pixel.
    EXPECT_EQ(bitmap.at(2, 0), kPaper);
    EXPECT_EQ(bitmap.at(1, 1), kInk);
}

}  // namespace
