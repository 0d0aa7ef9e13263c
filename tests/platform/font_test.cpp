// Fonts as the windows use them: the four family names the labels and buttons ask
// for, with the program's aliases and the texts they really draw. Needs the Japanese
// fonts tools/deps.sh installs.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/gfx/font.h"
#include "platform/gfx/blank_font.h"
#include "platform/gfx/font_text.h"
#include "ui/fonts.h"
#include "tests/support/param_name.h"

namespace platform {
namespace {

// The program's aliases for every test; a test that sets others puts these back.
class ProgramAliases : public ::testing::Environment {
public:
    void SetUp() override { ui::fonts::InstallAliases(); }
};
::testing::Environment* const kProgramAliases = ::testing::AddGlobalTestEnvironment(new ProgramAliases);

// How much a rendered text covers, and which rows carry any of it.
struct Ink {
    long coverage = 0;  // sum of alpha over all pixels
    int top = -1;       // first and last row with ink; -1 when there is none
    int bottom = -1;

    int height() const { return top < 0 ? 0 : bottom - top + 1; }
};

Ink inkOf(const Image& image) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Pixel alpha = image.at(x, y) >> 24;
            if (alpha == 0) continue;
            ink.coverage += alpha;
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
        }
    }
    return ink;
}

// [SECTION] The windows' own labels and buttons

struct LabelCase {
    const char* name;
    FontRequest request;
    const char* text;
    const char* expectedFamily;
};

std::ostream& operator<<(std::ostream& out, const LabelCase& c) {
    return out << c.name << ": \"" << c.text << "\" in \"" << c.request.family << "\" "
               << c.request.pixelHeight << "px" << (c.request.weight == FontWeight::Bold ? " bold" : "");
}

const LabelCase kLabels[] = {
    {"form2_label1", {"FC丸ゴシック体-H", 29, FontWeight::Regular}, "あってるよ", "MotoyaLMaru"},
    {"form3_label1", {"FC丸ゴシック体-H", 29, FontWeight::Regular}, "ちがうよ", "MotoyaLMaru"},
    {"form3_label2", {"ＭＳ ゴシック", 16, FontWeight::Bold}, "すうじをもとに", "IPAGothic"},
    {"form3_label3", {"ＭＳ ゴシック", 16, FontWeight::Regular}, "もどしてね。", "IPAGothic"},
    {"form3_ok", {"ＭＳ ゴシック", 16, FontWeight::Bold}, "ＯＫ", "IPAGothic"},
    {"bitbtn1", {"ＤＦ平成ゴシック体W9", 21, FontWeight::Regular}, "1", "IPAGothic"},
    {"bitbtn2", {"FC丸ゴシック体-H", 19, FontWeight::Regular}, "ＧＯ", "MotoyaLMaru"},
    {"bitbtn3", {"FC丸ゴシック体-H", 19, FontWeight::Regular}, "3", "MotoyaLMaru"},
    {"form_font_latin", {"ＭＳ Ｐゴシック", 12, FontWeight::Regular}, "Edit1", "IPAPGothic"},
    {"form_font_kana", {"ＭＳ Ｐゴシック", 12, FontWeight::Regular}, "ぴよぽこ", "IPAPGothic"},
};

class LabelFontTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelFontTest, ChoosesTheSubstituteAndDrawsEveryGlyph) {
    const LabelCase& c = GetParam();
    const auto font = Font::open(c.request, c.text);

    EXPECT_EQ(font->chosenFamily(), c.expectedFamily);
    EXPECT_TRUE(font->hasGlyphsFor(c.text)) << "some glyph would be a box";
    const Image image = font->render(c.text, kWhite);
    EXPECT_GT(inkOf(image).coverage, 0);
    EXPECT_EQ(image.height(), font->lineHeight());
}

TEST_P(LabelFontTest, HonoursThePixelHeight) {
    const LabelCase& c = GetParam();
    const int em = c.request.pixelHeight;
    const auto font = Font::open(c.request, c.text);

    EXPECT_GE(font->lineHeight(), em);
    EXPECT_LE(font->lineHeight(), em * 3 / 2);
    EXPECT_GT(font->ascent(), em / 2);
    EXPECT_LE(font->ascent(), font->lineHeight());
    // Digits, kana and full-width letters stand between about half and all of the em;
    // a point-versus-pixel mix-up would push them past it.
    const Ink ink = inkOf(font->render(c.text, kWhite));
    EXPECT_GE(ink.height(), em / 2);
    EXPECT_LE(ink.height(), em + 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, LabelFontTest, ::testing::ValuesIn(kLabels),
                         test_support::ParamName{});

// [SECTION] Bold

struct WeightCase {
    const char* name;
    FontRequest heavier;
    FontRequest lighter;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const WeightCase& c) {
    return out << c.name << ": \"" << c.heavier.family << "\" against \"" << c.lighter.family
               << "\"";
}

const WeightCase kWeights[] = {
    // IPAGothic has no bold face, so bold is drawn by emboldening.
    {"bold_flag", {"ＭＳ ゴシック", 16, FontWeight::Bold}, {"ＭＳ ゴシック", 16, FontWeight::Regular},
     "すうじをもとに"},
    // The heavy faces' substitutes are drawn bold without being asked.
    {"heavy_gothic", {"ＤＦ平成ゴシック体W9", 21, FontWeight::Regular},
     {"ＭＳ ゴシック", 21, FontWeight::Regular}, "1"},
    {"heavy_rounded", {"FC丸ゴシック体-H", 29, FontWeight::Regular},
     {"MotoyaLMaru", 29, FontWeight::Regular}, "ちがうよ"},
};

class FontWeightTest : public ::testing::TestWithParam<WeightCase> {};

TEST_P(FontWeightTest, HeavierDrawsMoreInk) {
    const WeightCase& c = GetParam();
    const long heavy = inkOf(Font::open(c.heavier, c.text)->render(c.text, kWhite)).coverage;
    const long light = inkOf(Font::open(c.lighter, c.text)->render(c.text, kWhite)).coverage;
    EXPECT_GT(heavy, light + light / 10);
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontWeightTest, ::testing::ValuesIn(kWeights),
                         test_support::ParamName{});

// [SECTION] Falling back to another face

struct FallbackCase {
    const char* name;
    const char* family;
    const char* text;
    const char* notFamily;  // the family that cannot draw the text
};

std::ostream& operator<<(std::ostream& out, const FallbackCase& c) {
    return out << c.name << ": \"" << c.text << "\" in \"" << c.family << "\"";
}

const FallbackCase kFallbacks[] = {
    {"unknown_family", "存在しない書体", "あってるよ", ""},
    {"empty_family", "", "ＯＫ", ""},
    // IPA P Gothic has no Hebrew; the DejaVu faces every Debian system has do.
    {"family_lacks_a_letter", "ＭＳ Ｐゴシック", "שלום", "IPAPGothic"},
};

class FontFallbackTest : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(FontFallbackTest, TakesAFaceThatCoversTheText) {
    const FallbackCase& c = GetParam();
    const auto font = Font::open({c.family, 16, FontWeight::Regular}, c.text);

    EXPECT_NE(font->chosenFamily(), c.notFamily);
    EXPECT_TRUE(font->hasGlyphsFor(c.text)) << "chose " << font->chosenFamily();
    EXPECT_GT(inkOf(font->render(c.text, kBlack)).coverage, 0);
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontFallbackTest, ::testing::ValuesIn(kFallbacks),
                         test_support::ParamName{});

// [SECTION] Aliases handed in by the program

class AliasTest : public ::testing::Test {
protected:
    void TearDown() override { ui::fonts::InstallAliases(); }

    static std::string chosenFor(const std::string& family) {
        return Font::open({family, 16, FontWeight::Regular}, "あ")->chosenFamily();
    }
};

// The layer keeps no names of its own: without the program's table, no asked name
// reaches its substitute. (Without aliases fontconfig gives IPAGothic for any name.)
TEST_F(AliasTest, WithoutAliasesNoNameReachesASubstitute) {
    setFontAliases({});
    EXPECT_NE(chosenFor("ＭＳ Ｐゴシック"), "IPAPGothic");
    EXPECT_NE(chosenFor("FC丸ゴシック体-H"), "MotoyaLMaru");
    // Installed again, they hold at once for the fonts opened after.
    ui::fonts::InstallAliases();
    EXPECT_EQ(chosenFor("FC丸ゴシック体-H"), "MotoyaLMaru");
}

// Names are compared as they are: the characters of fontconfig's rule language, or a
// control character no rule could hold, neither break the lookup nor write new rules.
TEST_F(AliasTest, NamesAreTakenLiterally) {
    const std::string names[] = {
        "a<b>",
        "\"quoted\" & more",
        "a&amp;b",  // unescaped, rules would read it as "a&b"
        "x</family><prefer><family>IPAPGothic</family></prefer></alias><alias><family>y",
        "bad\x01name",
    };
    for (const std::string& name : names) {
        setFontAliases({{name, "MotoyaLMaru", FontWeight::Regular}});
        EXPECT_EQ(chosenFor(name), "MotoyaLMaru") << name;
    }
}

// [SECTION] Rendering

TEST(FontRenderTest, PaintsTheColourWithCoverageAsAlpha) {
    const auto font = Font::open({"ＭＳ ゴシック", 16, FontWeight::Regular}, "ＯＫ");
    const Image image = font->render("ＯＫ", kMaroon);
    bool sawSolid = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Pixel p = image.at(x, y);
            if ((p >> 24) == 0) continue;
            EXPECT_EQ(p & 0xFFFFFF, kMaroon.pixel() & 0xFFFFFF) << "at " << x << "," << y;
            sawSolid = sawSolid || (p >> 24) == 0xFF;
        }
    }
    EXPECT_TRUE(sawSolid);
}

// SDL_ttf lowers a line whose glyph reaches above the ascent; the image must not.
TEST(FontRenderTest, AGlyphReachingAboveTheAscentKeepsTheBaseline) {
    const auto font = Font::open({"ＭＳ Ｐゴシック", 19, FontWeight::Regular}, "ÅA");
    const Image tall = font->render("ÅA", kBlack);
    EXPECT_EQ(tall.height(), font->lineHeight());
    EXPECT_EQ(inkOf(tall).bottom, inkOf(font->render("A", kBlack)).bottom);
}

TEST(FontRenderTest, EmptyTextGivesAnEmptyImage) {
    const auto font = Font::open({"ＭＳ ゴシック", 16, FontWeight::Regular}, "");
    EXPECT_TRUE(font->render("", kWhite).empty());
    EXPECT_EQ(font->render("", kWhite).width(), 0);
}

TEST(FontRenderTest, MalformedUtf8StillDrawsWithoutCrashing) {
    const std::string text = "あ\xFF\xE3\x81";  // a stray byte and a cut-off kana
    const auto font = Font::open({"ＭＳ ゴシック", 16, FontWeight::Regular}, text);
    EXPECT_GT(font->render(text, kWhite).width(), 0);
}

TEST(FontOpenTest, RepeatedOpensShareOneFace) {
    const FontRequest request{"FC丸ゴシック体-H", 29, FontWeight::Regular};
    EXPECT_EQ(Font::open(request, "あってるよ"), Font::open(request, "あってるよ"));
    // Another text that the same face covers reuses the opened face too.
    EXPECT_EQ(Font::open(request, "あってるよ"), Font::open(request, "ちがうよ"));
}

TEST(BlankFontTest, MeasuresLikeAJapaneseFaceButDrawsNothing) {
    const auto blank = makeBlankFont(16);
    const Image image = blank->render("ＯＫ1", kWhite);
    EXPECT_EQ(image.width(), 16 + 16 + 8);
    EXPECT_EQ(image.height(), blank->lineHeight());
    EXPECT_EQ(inkOf(image).coverage, 0);
    EXPECT_EQ(blank->chosenFamily(), "");
    EXPECT_FALSE(blank->hasGlyphsFor("ＯＫ"));
}

// [SECTION] UTF-8 decoding

struct DecodeCase {
    const char* name;
    std::string utf8;
    std::u32string expected;
};

std::ostream& operator<<(std::ostream& out, const DecodeCase& c) { return out << c.name; }

const DecodeCase kDecodes[] = {
    {"ascii_and_kana", "1あ。", U"1あ。"},
    {"four_bytes", "\xF0\x9F\x8D\x8E", U"\U0001F34E"},
    {"stray_continuation", "\x80" "a", U"\uFFFDa"},
    {"cut_off_at_end", "a\xE3\x81", U"a\uFFFD"},
    {"cut_off_before_ascii", "\xE3\x81" "a", U"\uFFFDa"},
    {"overlong_slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
    {"overlong_three_bytes", "\xE0\x80\xAF", U"\uFFFD"},
    {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
    {"past_unicode", "\xF4\x90\x80\x80", U"\uFFFD"},
};

class DecodeUtf8Test : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8Test, DecodesOrReplaces) {
    EXPECT_EQ(decodeUtf8(GetParam().utf8), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Text, DecodeUtf8Test, ::testing::ValuesIn(kDecodes),
                         test_support::ParamName{});

}  // namespace
}  // namespace platform
