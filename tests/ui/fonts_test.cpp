// Building the windows installs the program's font aliases, so the program and every
// test that builds the windows headless draw with the same substitutes.
#include <gtest/gtest.h>

#include "platform/testing/headless.h"
#include "platform/gfx/font.h"
#include "ui/fonts.h"
#include "ui/forms.h"

namespace ui {
namespace {

TEST(WindowFonts, BuildingTheWindowsInstallsTheAliases) {
    platform::setFontAliases({});
    platform::Headless headless;
    Forms forms(headless.app(), [] { return game::TimeOfDay{9, 30, 0, 0}; });
    const auto font = platform::Font::open({fonts::kRounded, 29, platform::FontWeight::Regular}, "ちがうよ");
    EXPECT_EQ(font->chosenFamily(), "MotoyaLMaru");
}

}  // namespace
}  // namespace ui
