// The whole program in poor surroundings: no font at all, no Japanese font, no font
// configuration, no display. It runs on, or ends with one clear line; it never crashes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/param_name.h"
#include "tests/harness/display_failure.h"
#include "tests/harness/process.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;
using harness::Ended;
using harness::Process;
using harness::Launch;

constexpr double kPatience = 60;  // seconds; a bound on a hang, never a pace

// A folder of our own that goes away with the test.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "piyopoko-fonts-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

struct FontCase {
    const char* name;
    const char* fontFolder;  // the one folder fontconfig may take faces from, or null for none
    bool configured;         // false: FONTCONFIG_FILE names a file that does not exist
    bool warnsOfMissingText;
};

std::ostream& operator<<(std::ostream& out, const FontCase& c) { return out << c.name; }

const FontCase kFontCases[] = {
    {"no_font_at_all", nullptr, true, true},
    {"only_latin_fonts", "/usr/share/fonts/truetype/dejavu", true, true},
    {"no_font_configuration", nullptr, false, false},
};

class Fonts : public ::testing::TestWithParam<FontCase> {};

// A whole game, headless: problems solved, the maroon window brought up, the main window
// closed. The one line allowed is ours, or fontconfig's own when it has no configuration.
TEST_P(Fonts, TheGameRunsToItsEndWithAtMostOneWarning) {
    const FontCase& c = GetParam();
    if (c.fontFolder && !fs::exists(c.fontFolder)) GTEST_SKIP() << c.fontFolder << " is not installed";
    ScratchFolder scratch;
    const fs::path config = scratch.path() / "fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig>\n"
                          << (c.fontFolder ? std::string("<dir>") + c.fontFolder + "</dir>\n" : "")
                          << "<cachedir>" << (scratch.path() / "cache").string() << "</cachedir>\n</fontconfig>\n";
    const std::string file = c.configured ? config.string() : (scratch.path() / "missing.conf").string();

    Process game({HEADLESS_GAME_BINARY}, Launch().env("FONTCONFIG_FILE", file).captureErrorOutput());
    const std::optional<Ended> end = game.wait(kPatience);

    ASSERT_TRUE(end) << "the game hangs";
    EXPECT_TRUE(end->exited) << "ended by signal " << end->status << "\n" << end->errorOutput;
    EXPECT_EQ(end->status, 0) << end->errorOutput;
    const std::vector<std::string> lines = end->errorLines();
    EXPECT_LE(lines.size(), 1u) << end->errorOutput;
    if (c.warnsOfMissingText) {
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("left out"), std::string::npos) << lines[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Surroundings, Fonts, ::testing::ValuesIn(kFontCases),
                         test_support::ParamName{});

struct DisplayCase {
    const char* name;
    std::optional<std::string> display;
    // Launchers and scripts sometimes leave the driver variable set but empty.
    std::optional<std::string> videoDriver = std::nullopt;
};

std::ostream& operator<<(std::ostream& out, const DisplayCase& c) { return out << c.name; }

const DisplayCase kDisplayCases[] = {
    {"unset", std::nullopt},
    {"naming_no_server", ":64999"},
    {"unset_with_empty_video_driver", std::nullopt, ""},
    {"empty_with_empty_video_driver", "", ""},
};

class NoDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(NoDisplay, TheProgramSaysSoInOneLineAndExitsWith1) {
    Process program({PIYOPOKO_BINARY}, Launch()
                                           .env("DISPLAY", GetParam().display)
                                           .env("WAYLAND_DISPLAY", std::nullopt)
                                           .env("SDL_VIDEODRIVER", GetParam().videoDriver)
                                           .captureErrorOutput());
    EXPECT_TRUE(harness::EndedSaying(program.wait(kPatience), harness::kNoDisplay));
}

INSTANTIATE_TEST_SUITE_P(Surroundings, NoDisplay, ::testing::ValuesIn(kDisplayCases),
                         test_support::ParamName{});

}  // namespace
}  // namespace reliability
