// Text through GDI with the program's own aliases, under Wine a Windows with none of the
// faces the windows ask for: each family falls to the face the program carries for it,
// every text the windows can show is covered, and text is drawn at the pixel height asked,
// as native text, not magnified.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "platform/gfx/font.h"
#include "ui/fonts.h"

namespace {

using platform::Font;
using platform::FontRequest;
using platform::FontWeight;
using platform::Image;
using platform::kBlack;

int InkOf(const Image& image) {
    int ink = 0;
    for (int i = 0; i < image.width() * image.height(); ++i) ink += image.data()[i] >> 24;
    return ink;
}

struct FamilyCase {
    const char* name;
    const char* asked;
    const char* carried;  // drawn with this where Windows lacks the asked face
};

std::ostream& operator<<(std::ostream& out, const FamilyCase& c) { return out << c.name; }

const FamilyCase kFamilies[] = {
    {"pgothic", "ＭＳ Ｐゴシック", "Piyopoko PGothic"},
    {"gothic", "ＭＳ ゴシック", "Piyopoko Gothic"},
    {"rounded", "FC丸ゴシック体-H", "Piyopoko Maru"},
    {"heavy_gothic", "ＤＦ平成ゴシック体W9", "Piyopoko Gothic"},
};

class GdiFamilies : public ::testing::TestWithParam<FamilyCase> {
protected:
    void SetUp() override { ui::fonts::InstallAliases(); }
};

TEST_P(GdiFamilies, TakeTheAskedFaceOrTheOneCarriedForIt) {
    const auto font = Font::open({GetParam().asked, 12, FontWeight::Regular}, "ぴよぽこ");
    const std::string chosen = font->chosenFamily();
    EXPECT_TRUE(chosen == GetParam().asked || chosen == GetParam().carried) << chosen;
    EXPECT_GT(InkOf(font->render("ぴよぽこ", kBlack)), 0);
}

// Every line of the list of texts the program shows, in every family: nothing missing.
TEST_P(GdiFamilies, CoverEveryTextTheWindowsShow) {
    std::ifstream list(PIYOPOKO_PAGE_TEXT);
    ASSERT_TRUE(list) << "cannot read " << PIYOPOKO_PAGE_TEXT;
    int lines = 0;
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        ++lines;
        const auto font = Font::open({GetParam().asked, 16, FontWeight::Regular}, line);
        EXPECT_FALSE(font->chosenFamily().empty()) << line;
    }
    EXPECT_GT(lines, 5);
}

INSTANTIATE_TEST_SUITE_P(Program, GdiFamilies, ::testing::ValuesIn(kFamilies), test_support::ParamName{});

TEST(GdiText, TwiceThePixelHeightIsDrawnAfreshAtTwiceTheSize) {
    ui::fonts::InstallAliases();
    const auto small = Font::open({"ＭＳ ゴシック", 12, FontWeight::Regular}, "すうじ");
    const auto large = Font::open({"ＭＳ ゴシック", 24, FontWeight::Regular}, "すうじ");
    const Image one = small->render("すうじ", kBlack), two = large->render("すうじ", kBlack);
    EXPECT_NEAR(two.height(), 2 * one.height(), 2);
    EXPECT_NEAR(two.width(), 2 * one.width(), 3);
    EXPECT_NEAR(large->ascent(), 2 * small->ascent(), 2);
    // A magnified bitmap would repeat each pixel in a 2 x 2 block; drawn text does not.
    int differing = 0;
    for (int y = 0; y + 1 < two.height() && y / 2 < one.height(); y += 2)
        for (int x = 0; x + 1 < two.width() && x / 2 < one.width(); x += 2)
            differing += two.at(x, y) != two.at(x + 1, y + 1) || two.at(x, y) != two.at(x + 1, y);
    EXPECT_GT(differing, 10);
}

TEST(GdiText, AHeavyFaceIsDrawnBold) {
    ui::fonts::InstallAliases();
    const auto regular = Font::open({"ＭＳ ゴシック", 20, FontWeight::Regular}, "ちがうよ");
    const auto heavy = Font::open({"ＤＦ平成ゴシック体W9", 20, FontWeight::Regular}, "ちがうよ");
    EXPECT_GT(InkOf(heavy->render("ちがうよ", kBlack)), InkOf(regular->render("ちがうよ", kBlack)) * 11 / 10);
}

// Text the program never shows, in a script none of its faces has: it is left out, and
// not drawn as boxes.
TEST(GdiText, TextNoFaceCoversIsNotDrawnAtAll) {
    ui::fonts::InstallAliases();
    const auto font = Font::open({"ＭＳ ゴシック", 12, FontWeight::Regular}, "한글");
    EXPECT_TRUE(font->chosenFamily().empty());
    EXPECT_EQ(InkOf(font->render("한글", kBlack)), 0);
}

TEST(GdiText, ColourIsTheTextsAndCoverageItsAlpha) {
    ui::fonts::InstallAliases();
    const platform::Color red{200, 10, 20};
    const Image image = Font::open({"ＭＳ ゴシック", 16, FontWeight::Regular}, "あ")->render("あ", red);
    bool sawFull = false, sawPartial = false;
    for (int i = 0; i < image.width() * image.height(); ++i) {
        const platform::Pixel pixel = image.data()[i];
        const unsigned alpha = pixel >> 24;
        EXPECT_EQ(pixel & 0xFFFFFF, red.pixel() & 0xFFFFFF);
        sawFull = sawFull || alpha == 255;
        sawPartial = sawPartial || (alpha > 0 && alpha < 255);
    }
    EXPECT_TRUE(sawFull);
    EXPECT_TRUE(sawPartial);  // grey levels at the edges, not a one-bit mask
}

}  // namespace
