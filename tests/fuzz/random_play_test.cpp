// The fuzzer's scripts, drawn from fixed seeds so that every build plays the same games:
// random presses, drags, ticks and closed windows, every rule checked after each action,
// and the scripted player solving the problem left at the end.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/support/param_name.h"
#include "tests/harness/play_script.h"

namespace reliability {
namespace {

using harness::MainWindow;
using harness::PlayScript;
using harness::ScriptOutcome;

struct RandomPlayCase {
    const char* name;
    std::uint32_t firstSeed;
    int scripts;        // one for each seed from the first on
    std::size_t bytes;  // in each script
    MainWindow main = MainWindow::MayClose;
};

std::ostream& operator<<(std::ostream& out, const RandomPlayCase& c) {
    return out << c.scripts << " scripts of " << c.bytes << " bytes from seed " << c.firstSeed;
}

std::vector<std::uint8_t> RandomScript(std::uint32_t seed, std::size_t bytes) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> script(bytes);
    for (std::uint8_t& byte : script) byte = static_cast<std::uint8_t>(random());
    return script;
}

class RandomPlay : public ::testing::TestWithParam<RandomPlayCase> {};

TEST_P(RandomPlay, KeepsEveryRuleAndStaysSolvable) {
    const RandomPlayCase& c = GetParam();
    for (std::uint32_t seed = c.firstSeed; seed < c.firstSeed + c.scripts; ++seed) {
        const ScriptOutcome outcome = PlayScript(RandomScript(seed, c.bytes), c.main);
        ASSERT_EQ(outcome.failure, "") << "seed " << seed;
    }
}

// Short scripts end in many different states for the player to solve; long ones wander far.
const RandomPlayCase kCases[] = {
    {"short", 1, 300, 64},
    {"medium_a", 1000, 100, 2000},
    {"medium_b", 2000, 100, 2000},
    {"medium_c", 3000, 100, 2000},
    {"long", 9000, 4, 60000, MainWindow::StaysOpen},
};

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::ValuesIn(kCases),
                         test_support::ParamName{});

}  // namespace
}  // namespace reliability
