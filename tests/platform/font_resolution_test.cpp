// Which face answers a font request, over an engine of the test's own that has a few
// faces and says which it was asked for: the aliases, the cache, the clamp of heights,
// the one warning and the blank font, whatever engine the build links.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/gfx/font_resolver.h"
#include "platform/gfx/font_text.h"
#include "tests/support/param_name.h"

namespace platform {
namespace {

constexpr FontWeight R = FontWeight::Regular;
constexpr FontWeight B = FontWeight::Bold;

// A face of the fake engine: as high as it was opened, with the characters it was given.
class FakeFace final : public Font {
public:
    FakeFace(std::string family, std::u32string has, int pixelHeight)
        : family_(std::move(family)), has_(std::move(has)), em_(pixelHeight) {}

    Image render(std::string_view, Color) const override { return Image(0, em_); }
    int lineHeight() const override { return em_; }
    int ascent() const override { return em_; }
    std::string chosenFamily() const override { return family_; }
    bool hasGlyphsFor(std::string_view utf8) const override {
        for (char32_t c : decodeUtf8(utf8))
            if (has_.find(c) == std::u32string::npos) return false;
        return true;
    }

private:
    std::string family_;
    std::u32string has_;
    int em_;
};

// The fake system: two families by name, and a fallback that offers its one face for
// any text, covered or not, as fontconfig offers its best.
struct FakeEngine {
    struct Family {
        const char* name;
        std::u32string has;
    };
    const Family families[2] = {{"Real Gothic", U"あい"}, {"IPAGothic", U"あいかOK1"}};
    const Family fallback{"Wide", U"あいかOK1שלום"};
    std::vector<std::string> calls;  // what it was asked, in order

    std::shared_ptr<const Font> open(const FaceRequest& request, std::string_view text) {
        const bool covering = request.search == FaceSearch::Covering;
        calls.push_back(std::string(covering ? "covering " : "named ") + request.family + " " +
                        std::to_string(request.pixelHeight) + (request.weight == B ? " bold" : "") +
                        (covering ? " \"" + std::string(text) + "\"" : ""));
        if (covering) return std::make_shared<FakeFace>(fallback.name, fallback.has, request.pixelHeight);
        for (const Family& family : families)
            if (request.family == family.name)
                return std::make_shared<FakeFace>(family.name, family.has, request.pixelHeight);
        return nullptr;
    }
};

// As a program hands them in: the second entry for a name is never used.
const std::vector<FontAlias> kAliases = {
    {"ＭＳ ゴシック", "IPAGothic", R},
    {"Heavy", "IPAGothic", B},
    {"Real Gothic", "IPAGothic", R},
    {"Gone", "Missing", R},
    {"ＭＳ ゴシック", "Wide", B},
};

struct Opening {
    FontRequest request;
    const char* text;
    const char* chosen;  // the face's family; "" for the blank font
    int lineHeight;
    int sameAs = -1;  // an earlier opening whose very font this one must give
};

struct ResolutionCase {
    const char* name;
    std::vector<Opening> openings;
    std::vector<std::string> calls;  // what the engine was asked, over all the openings
    std::size_t warnings;
};

std::ostream& operator<<(std::ostream& out, const ResolutionCase& c) { return out << c.name; }

const ResolutionCase kCases[] = {
    // [SECTION] Aliases
    {"asked_name_drawn_with_its_substitute",
     {{{"ＭＳ ゴシック", 16, R}, "あい", "IPAGothic", 16}},
     {"named ＭＳ ゴシック 16", "named IPAGothic 16"}, 0},
    {"the_asked_face_itself_comes_first",
     {{{"Real Gothic", 16, R}, "あい", "Real Gothic", 16}},
     {"named Real Gothic 16"}, 0},
    {"the_asked_face_gives_way_where_it_lacks_a_character",
     {{{"Real Gothic", 16, R}, "か", "IPAGothic", 16}},
     {"named Real Gothic 16", "named IPAGothic 16"}, 0},
    {"a_heavy_name_is_drawn_bold",
     {{{"Heavy", 16, R}, "1", "IPAGothic", 16}},
     {"named Heavy 16", "named IPAGothic 16 bold"}, 0},
    {"bold_asked_stays_bold",
     {{{"ＭＳ ゴシック", 16, B}, "OK", "IPAGothic", 16}},
     {"named ＭＳ ゴシック 16 bold", "named IPAGothic 16 bold"}, 0},
    {"names_compare_exactly",
     {{{"ＭＳ ゴシック ", 16, R}, "あ", "Wide", 16}},
     {"named ＭＳ ゴシック  16", "covering ＭＳ ゴシック  16 \"あ\""}, 0},
    // [SECTION] Falling back
    {"no_alias_goes_to_the_engines_fallback",
     {{{"Unknown", 16, R}, "あ", "Wide", 16}},
     {"named Unknown 16", "covering Unknown 16 \"あ\""}, 0},
    {"a_substitute_that_lacks_a_character",
     {{{"Heavy", 16, R}, "שלום", "Wide", 16}},
     {"named Heavy 16", "named IPAGothic 16 bold", "covering IPAGothic 16 bold \"שלום\""}, 0},
    {"an_alias_to_a_missing_face",
     {{{"Gone", 16, R}, "あ", "Wide", 16}},
     {"named Gone 16", "named Missing 16", "covering Missing 16 \"あ\""}, 0},
    {"empty_text_is_covered_by_any_face",
     {{{"ＭＳ ゴシック", 16, R}, "", "IPAGothic", 16}},
     {"named ＭＳ ゴシック 16", "named IPAGothic 16"}, 0},
    // [SECTION] The blank font, and the one warning
    {"no_face_covers_the_text",
     {{{"ＭＳ ゴシック", 16, R}, "한", "", 16}},
     {"named ＭＳ ゴシック 16", "named IPAGothic 16", "covering IPAGothic 16 \"한\""}, 1},
    {"warned_once_a_run",
     {{{"ＭＳ ゴシック", 16, R}, "한", "", 16}, {{"Unknown", 20, B}, "글", "", 20}},
     {"named ＭＳ ゴシック 16", "named IPAGothic 16", "covering IPAGothic 16 \"한\"", "named Unknown 20 bold",
      "covering Unknown 20 bold \"글\""},
     1},
    {"the_blank_font_is_kept_too",
     {{{"ＭＳ ゴシック", 16, R}, "한", "", 16}, {{"ＭＳ ゴシック", 16, R}, "한", "", 16, 0}},
     {"named ＭＳ ゴシック 16", "named IPAGothic 16", "covering IPAGothic 16 \"한\""}, 1},
    // [SECTION] The cache
    {"the_same_request_is_answered_once",
     {{{"ＭＳ ゴシック", 16, R}, "あ", "IPAGothic", 16}, {{"ＭＳ ゴシック", 16, R}, "あ", "IPAGothic", 16, 0}},
     {"named ＭＳ ゴシック 16", "named IPAGothic 16"}, 0},
    {"a_named_face_serves_every_text",
     {{{"ＭＳ ゴシック", 16, R}, "あ", "IPAGothic", 16},
      {{"ＭＳ ゴシック", 16, R}, "か", "IPAGothic", 16, 0},
      {{"IPAGothic", 16, R}, "OK", "IPAGothic", 16, 0}},
     {"named ＭＳ ゴシック 16", "named IPAGothic 16"}, 0},
    {"a_fallback_face_serves_its_text_alone",
     {{{"Unknown", 16, R}, "あ", "Wide", 16}, {{"Unknown", 16, R}, "か", "Wide", 16}},
     {"named Unknown 16", "covering Unknown 16 \"あ\"", "covering Unknown 16 \"か\""}, 0},
    {"heights_and_weights_are_faces_of_their_own",
     {{{"ＭＳ ゴシック", 16, R}, "あ", "IPAGothic", 16}, {{"ＭＳ ゴシック", 24, R}, "あ", "IPAGothic", 24},
      {{"Heavy", 16, R}, "あ", "IPAGothic", 16}},
     {"named ＭＳ ゴシック 16", "named IPAGothic 16", "named ＭＳ ゴシック 24", "named IPAGothic 24",
      "named Heavy 16", "named IPAGothic 16 bold"},
     0},
    // [SECTION] The clamp of heights
    {"no_height_is_one_pixel",
     {{{"ＭＳ ゴシック", 0, R}, "あ", "IPAGothic", 1}, {{"ＭＳ ゴシック", -5, R}, "あ", "IPAGothic", 1, 0},
      {{"ＭＳ ゴシック", 1, R}, "あ", "IPAGothic", 1, 0}},
     {"named ＭＳ ゴシック 1", "named IPAGothic 1"}, 0},
    {"the_blank_font_is_one_pixel_too",
     {{{"ＭＳ ゴシック", -3, R}, "한", "", 1}},
     {"named ＭＳ ゴシック 1", "named IPAGothic 1", "covering IPAGothic 1 \"한\""}, 1},
};

class FontResolutionTest : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(FontResolutionTest, AsksTheEngineInTurnAndKeepsTheAnswer) {
    const ResolutionCase& c = GetParam();
    FakeEngine engine;
    std::vector<std::string> warnings;
    FontResolver resolver([&](const FaceRequest& r, std::string_view text) { return engine.open(r, text); },
                          [&](std::string_view message) { warnings.emplace_back(message); });
    resolver.setAliases(kAliases);

    std::vector<std::shared_ptr<const Font>> fonts;
    for (const Opening& o : c.openings) {
        const auto font = resolver.open(o.request, o.text);
        EXPECT_EQ(font->chosenFamily(), o.chosen) << o.text;
        EXPECT_EQ(font->lineHeight(), o.lineHeight) << o.text;
        if (o.sameAs >= 0) {
            EXPECT_EQ(font, fonts[o.sameAs]) << o.text;
        }
        fonts.push_back(font);
    }
    EXPECT_EQ(engine.calls, c.calls);
    EXPECT_EQ(warnings.size(), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontResolutionTest, ::testing::ValuesIn(kCases), test_support::ParamName{});

// [SECTION] Aliases changed during the run

class AliasChangeTest : public ::testing::Test {
protected:
    std::shared_ptr<const Font> open() { return resolver.open({"ＭＳ ゴシック", 16, R}, "あ"); }

    FakeEngine engine;
    FontResolver resolver{[this](const FaceRequest& r, std::string_view text) { return engine.open(r, text); },
                          [](std::string_view) {}};
};

TEST_F(AliasChangeTest, ANewTableHoldsForTheFontsOpenedAfterIt) {
    resolver.setAliases({});
    EXPECT_EQ(open()->chosenFamily(), "Wide");
    resolver.setAliases(kAliases);
    EXPECT_EQ(open()->chosenFamily(), "IPAGothic");
}

// Only the answers go: the faces the engine opened stay for the run.
TEST_F(AliasChangeTest, FacesAlreadyOpenedAreNotOpenedAgain) {
    resolver.setAliases(kAliases);
    const auto before = open();
    resolver.setAliases({{"ＭＳ ゴシック", "IPAGothic", R}});
    EXPECT_EQ(open(), before);
    EXPECT_EQ(engine.calls, (std::vector<std::string>{"named ＭＳ ゴシック 16", "named IPAGothic 16"}));
}

TEST_F(AliasChangeTest, TheSameTableAgainCostsNothing) {
    resolver.setAliases(kAliases);
    const auto before = open();
    resolver.setAliases(kAliases);
    EXPECT_EQ(open(), before);
    EXPECT_EQ(engine.calls.size(), 2u);
}

// The one line says what went without and in which family, and that it is left out.
TEST(FontWarningTest, NamesTheTextAndTheFamily) {
    FakeEngine engine;
    std::vector<std::string> warnings;
    FontResolver resolver([&](const FaceRequest& r, std::string_view text) { return engine.open(r, text); },
                          [&](std::string_view message) { warnings.emplace_back(message); });
    resolver.open({"ＭＳ ゴシック", 16, R}, "한");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "no installed font can show \"한\" (ＭＳ ゴシック); text without a font is left out");
}

}  // namespace
}  // namespace platform
