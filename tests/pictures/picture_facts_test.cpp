// What each picture is, as the game states it: size, the exact colours used,
// and where it is transparent.
#include <cstdint>
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/pictures/colours.h"
#include "tests/support/param_name.h"
#include "pictures/pictures.h"

namespace {

using pictures::Bitmap;

using namespace pictures_test;  // the named colours

// Checks each picture the game draws with against one table row that gives its size, its set of
// colours and the colour around its edge. The three parameterized tests run for each of the 16
// rows and fetch the bitmap afresh through the row's function pointer, so they share nothing but
// the constant table and can run in any order. A picture gains all three checks by gaining a row.
struct PictureCase {
    std::string name;
    const Bitmap& (*picture)();
    int width, height;
    std::set<std::uint32_t> colours;  // alpha included: this also says where it may be transparent
    std::uint32_t border;  // every pixel on the picture's edge: what lies around the drawing
};

// The table holds pointers to functions without arguments, while Digit takes the digit, so each
// instantiation fixes one digit and gives a function of the right type.
template <int D>
const Bitmap& DigitPicture() {
    return pictures::Digit(D);
}

std::ostream& operator<<(std::ostream& out, const PictureCase& c) { return out << c.name; }

// Must stay above kCases: both are built at start-up in the order written here, and the table
// copies this set into its rows.
const std::set<std::uint32_t> kGlyph{kClear, kWhite};

const PictureCase kCases[] = {
    {"Digit0", DigitPicture<0>, 32, 32, kGlyph, kClear},
    {"Digit1", DigitPicture<1>, 32, 32, kGlyph, kClear},
    {"Digit2", DigitPicture<2>, 32, 32, kGlyph, kClear},
    {"Digit3", DigitPicture<3>, 32, 32, kGlyph, kClear},
    {"Digit4", DigitPicture<4>, 32, 32, kGlyph, kClear},
    {"Digit5", DigitPicture<5>, 32, 32, kGlyph, kClear},
    {"Digit6", DigitPicture<6>, 32, 32, kGlyph, kClear},
    {"Digit7", DigitPicture<7>, 32, 32, kGlyph, kClear},
    {"Digit8", DigitPicture<8>, 32, 32, kGlyph, kClear},
    {"Digit9", DigitPicture<9>, 32, 32, kGlyph, kClear},
    {"Plus", pictures::Plus, 32, 32, kGlyph, kClear},
    {"Equals", pictures::Equals, 32, 32, kGlyph, kClear},
    {"RedApple", pictures::RedApple, 32, 32, {kClear, kBlack, kRed, kYellow}, kClear},
    {"GreenApple", pictures::GreenApple, 32, 32, {kClear, kBlack, kBrightGreen, kYellow}, kClear},
    {"Cat", pictures::Cat, 88, 72, {kBoardGreen, kCatOrange, kBlack, kCatPink, kCatNose, kWhite}, kBoardGreen},
    {"Empty", pictures::Empty, 0, 0, {}, kClear},
};

class PictureFacts : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureFacts, HasItsSize) {
    const Bitmap& bitmap = GetParam().picture();
    EXPECT_EQ(bitmap.width, GetParam().width);
    EXPECT_EQ(bitmap.height, GetParam().height);
    // The cast comes before the multiplication, so the product is worked out in std::size_t, the
    // type size() is compared in. The 88 x 72 cat must hold 6336 pixels.
    EXPECT_EQ(bitmap.pixels.size(), static_cast<std::size_t>(bitmap.width) * bitmap.height);
}

TEST_P(PictureFacts, UsesExactlyItsColours) {
    const Bitmap& bitmap = GetParam().picture();
    // The set drops repeats, so the comparison fails both for a colour the row does not list and
    // for a listed colour that no pixel uses. The empty picture gives an empty set, as its row
    // says.
    const std::set<std::uint32_t> used(bitmap.pixels.begin(), bitmap.pixels.end());
    EXPECT_EQ(used, GetParam().colours);
}

TEST_P(PictureFacts, NothingIsDrawnOnTheEdge) {
    const Bitmap& bitmap = GetParam().picture();
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // In a 32 x 32 picture this picks columns and rows 0 and 31, 124 pixels in all. The 0
            // x 0 picture never enters the loops, so its border colour is not compared with
            // anything.
            const bool on_edge = x == 0 || y == 0 || x == bitmap.width - 1 || y == bitmap.height - 1;
            if (on_edge) {
                EXPECT_EQ(bitmap.at(x, y), GetParam().border) << "at " << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPicture, PictureFacts, ::testing::ValuesIn(kCases),
                         test_support::ParamName{});

}  // namespace
