// The two counting apples, and the window icons that are made of them.
#include <cstdint>

#include <gtest/gtest.h>

#include "tests/pictures/colours.h"
#include "pictures/pictures.h"

namespace {

using pictures::Bitmap;

using pictures_test::kBlack;
using pictures_test::kBrightGreen;
using pictures_test::kRed;
using pictures_test::kYellow;

// Walks both pictures in step, so equal sizes are asserted first. Where the red apple has kRed the
// green one must have kBrightGreen; stem, shine and clear pixels must match exactly.
TEST(Apples, AreOneDrawingThatDiffersOnlyInTheBody) {
    const Bitmap& red = pictures::RedApple();
    const Bitmap& green = pictures::GreenApple();
    ASSERT_EQ(red.width, green.width);
    ASSERT_EQ(red.height, green.height);
    for (int y = 0; y < red.height; ++y) {
        for (int x = 0; x < red.width; ++x) {
            const bool body = red.at(x, y) == kRed;
            EXPECT_EQ(green.at(x, y), body ? kBrightGreen : red.at(x, y)) << "at " << x << "," << y;
        }
    }
}

TEST(Apples, ShineIsSmallAndAtTheUpperRight) {
    const Bitmap& apple = pictures::RedApple();
    int shine = 0, body = 0;
    for (int y = 0; y < apple.height; ++y) {
        for (int x = 0; x < apple.width; ++x) {
            // The comparison adds 1 or 0, which counts the red pixels.
            body += apple.at(x, y) == kRed;
            if (apple.at(x, y) != kYellow) continue;
            ++shine;
            // In a picture 32 pixels square this allows x from 16 and y up to 15.
            EXPECT_TRUE(x >= apple.width / 2 && y < apple.height / 2) << "shine at " << x << "," << y;
        }
    }
    EXPECT_GT(shine, 0);
    // Shine must stay under a tenth of the red: 10 yellow pixels need at least 101 red ones.
    EXPECT_LT(shine * 10, body);
}

TEST(Apples, TopmostInkIsTheBlackStem) {
    const Bitmap& apple = pictures::RedApple();
    int top = 0;
    auto row_is_clear = [&](int y) {
        for (int x = 0; x < apple.width; ++x) {
            // The top byte is alpha, so any pixel not fully transparent counts as ink, whatever
            // its colour.
            if (apple.at(x, y) >> 24) return false;
        }
        return true;
    };
    while (top < apple.height && row_is_clear(top)) ++top;
    // A wholly clear picture would leave top equal to the height, and the loop below would read
    // past the last row.
    ASSERT_LT(top, apple.height);
    for (int x = 0; x < apple.width; ++x) {
        if (apple.at(x, top) >> 24) {
            EXPECT_EQ(apple.at(x, top), kBlack) << "x " << x;
        }
    }
}

// The first-addend counter and the main window's icon are the very same picture;
// so are the second-addend counter and the "wrong" window's icon.
TEST(Icons, AreTheApples) {
    // Addresses are compared, not pixels: an identical copy would fail.
    EXPECT_EQ(&pictures::AppIcon(), &pictures::RedApple());
    EXPECT_EQ(&pictures::Form1Icon(), &pictures::RedApple());
    EXPECT_EQ(&pictures::Form2Icon(), &pictures::RedApple());
    EXPECT_EQ(&pictures::Form3Icon(), &pictures::GreenApple());
}

}  // namespace
