// The white tiles: where the digits and signs put their ink, and how thick it is.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/pictures/ink.h"
#include "tests/support/param_name.h"
#include "pictures/pictures.h"

namespace {

using pictures::Bitmap;
using pictures_test::InkBounds;
using pictures_test::InkBox;
using pictures_test::IsInk;

class DigitTest : public ::testing::TestWithParam<int> {};

// The rows are the digits themselves, so the name is made from the value rather than
// from a `name` field.
std::string DigitName(const ::testing::TestParamInfo<int>& info) { return "Digit" + std::to_string(info.param); }

// Bounds are inclusive row numbers counted from 0. The top may vary by one row between digits, but
// all must share the same bottom row, so they stand on one line.
TEST_P(DigitTest, StandsFromRowOneOrTwoDownToRowThirty) {
    const InkBox box = InkBounds(pictures::Digit(GetParam()));
    EXPECT_TRUE(box.top == 1 || box.top == 2) << "top row " << box.top;
    EXPECT_EQ(box.bottom, 30);
}

// Range leaves out its end, so this runs digits 0 to 9.
INSTANTIATE_TEST_SUITE_P(EveryDigit, DigitTest, ::testing::Range(0, 10), DigitName);

struct GlyphCase {
    std::string name;
    // Not owned: it points at the picture that the pictures function returns by reference, which
    // must outlive the tests.
    const Bitmap* bitmap;
};

// Lets a failing test print the glyph's name instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const GlyphCase& c) { return out << c.name; }

std::vector<GlyphCase> Glyphs() {
    std::vector<GlyphCase> glyphs;
    for (int d = 0; d <= 9; ++d) glyphs.push_back({"Digit" + std::to_string(d), &pictures::Digit(d)});
    glyphs.push_back({"Plus", &pictures::Plus()});
    glyphs.push_back({"Equals", &pictures::Equals()});
    return glyphs;
}

class GlyphStroke : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(GlyphStroke, IsAtLeastTwoPixelsWide) { EXPECT_TRUE(pictures_test::InkIsAtLeastTwoWide(*GetParam().bitmap)); }

// A stroke three pixels wide holds no 4 by 4 block of ink however long it is, while one four wide
// does, so 4 is the side to look for.
TEST_P(GlyphStroke, IsAtMostThreePixelsWide) { EXPECT_FALSE(pictures_test::HasInkedSquare(*GetParam().bitmap, 4)); }

INSTANTIATE_TEST_SUITE_P(EveryTile, GlyphStroke, ::testing::ValuesIn(Glyphs()),
                         test_support::ParamName{});

TEST(DigitOne, IsAPlainBarThreePixelsWide) {
    const Bitmap& one = pictures::Digit(1);
    const InkBox box = InkBounds(one);
    // Both edges are inside the box, hence the 1: columns 14 to 16 are 3 pixels wide.
    EXPECT_EQ(box.right - box.left + 1, 3);
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) EXPECT_TRUE(IsInk(one, x, y)) << "gap at " << x << "," << y;
    }
}

// Any two digits differ in at least a whole stroke's worth of pixels (3 x 10),
// so none is another with a nick or a stray pixel.
TEST(Digits, AreClearlyDifferentFromEachOther) {
    constexpr int kWholeStroke = 30;
    for (int a = 0; a <= 9; ++a) {
        // Starting at a + 1 takes each pair once and never sets a digit against itself.
        for (int b = a + 1; b <= 9; ++b) {
            int differing = 0;
            // The first digit's size bounds the index for both, so the pictures must have equal
            // pixel counts.
            for (std::size_t i = 0; i < pictures::Digit(a).pixels.size(); ++i) {
                differing += pictures::Digit(a).pixels[i] != pictures::Digit(b).pixels[i];
            }
            EXPECT_GE(differing, kWholeStroke) << a << " and " << b;
        }
    }
}

TEST(Plus, ArmsReachFromThreeToTwentySevenAcrossAndThreeToTwentyEightDown) {
    // The box lists left, top, right, bottom.
    EXPECT_EQ(InkBounds(pictures::Plus()), (InkBox{3, 3, 27, 28}));
}

TEST(Equals, IsTwoBarsFromFourToTwentySevenBetweenRowsTwelveAndNineteen) {
    const Bitmap& equals = pictures::Equals();
    const InkBox box = InkBounds(equals);
    EXPECT_EQ(box.left, 4);
    EXPECT_EQ(box.right, 27);
    EXPECT_GE(box.top, 12);
    EXPECT_LE(box.bottom, 19);
    int bars = 0;
    bool previous_row_inked = false;
    for (int y = box.top; y <= box.bottom; ++y) {
        // The first column decides for the row, and each other column must agree, so a row is
        // either solid ink or solid gap.
        const bool inked = IsInk(equals, box.left, y);
        for (int x = box.left; x <= box.right; ++x) EXPECT_EQ(IsInk(equals, x, y), inked) << "row " << y;
        // Adds 1 only where ink follows a clear row or starts the box. Rows of ink, ink, clear,
        // clear, ink, ink add 1, 0, 0, 0, 1, 0, which makes 2 bars.
        bars += inked && !previous_row_inked;
        previous_row_inked = inked;
    }
    EXPECT_EQ(bars, 2);
}

}  // namespace
