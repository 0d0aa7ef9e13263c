// Turning rows of text into pixels.
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "param_name.h"
#include "pictures/pixel_art.h"

namespace {

using pictures::Ink;
using pictures::PixelArt;

constexpr std::uint32_t kInk = 0xFF123456;
constexpr std::uint32_t kPaper = 0xFFABCDEF;
constexpr std::array<Ink, 3> kLegend{{{'.', pictures::kClear}, {'#', kInk}, {'o', kPaper}}};

struct DecodeCase {
    std::string name;
    std::vector<std::string_view> rows;
    int width, height;
    std::vector<std::uint32_t> pixels;
};

std::ostream& operator<<(std::ostream& out, const DecodeCase& c) { return out << c.name; }

const DecodeCase kDecodeCases[] = {
    {"NoRowsIsAnEmptyPicture", {}, 0, 0, {}},
    {"OnePixel", {"#"}, 1, 1, {kInk}},
    {"RowsFromTheTopLeftAcross", {"#.o", "o#."}, 3, 2, {kInk, pictures::kClear, kPaper, kPaper, kInk, pictures::kClear}},
    {"OneColumnDown", {"o", "#", "."}, 1, 3, {kPaper, kInk, pictures::kClear}},
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, GivesEachCharacterItsLegendColour) {
    const pictures::Bitmap bitmap = pictures::Decode(GetParam().rows, kLegend);
    EXPECT_EQ(bitmap.width, GetParam().width);
    EXPECT_EQ(bitmap.height, GetParam().height);
    EXPECT_EQ(bitmap.pixels, GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecodeTest, ::testing::ValuesIn(kDecodeCases),
                         test_support::ParamName{});

constexpr PixelArt<3, 2> kSmallArt{{"#.o", "o#."}};

TEST(PixelArt, DecodesToItsDeclaredSize) {
    const pictures::Bitmap bitmap = pictures::Decode(kSmallArt, kLegend);
    EXPECT_EQ(bitmap.width, 3);
    EXPECT_EQ(bitmap.height, 2);
    EXPECT_EQ(bitmap.at(2, 0), kPaper);
    EXPECT_EQ(bitmap.at(1, 1), kInk);
}

TEST(PixelArt, DecodedWhileCompilingAsAtRunTime) {
    constexpr auto decoded = pictures::DecodeWhileCompiling(kSmallArt, kLegend);
    EXPECT_EQ(decoded.ToBitmap().pixels, pictures::Decode(kSmallArt, kLegend).pixels);
    EXPECT_EQ(decoded.ToBitmap().width, 3);
}

// Checked while compiling: an art with a character its legend lacks is refused.
static_assert(pictures::UsesOnly(kSmallArt, kLegend));
static_assert(!pictures::UsesOnly(kSmallArt, std::array<Ink, 2>{{{'.', 0}, {'#', kInk}}}));

}  // namespace
