// The display going away under the running program, as when an X server dies or the
// session ends: the program ends with one line and status 1, with no hang and no core;
// the killed server leaves nothing behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <optional>

#include "tests/support/param_name.h"
#include "tests/harness/display_failure.h"
#include "tests/harness/private_xvfb.h"
#include "tests/harness/process.h"

namespace reliability {
namespace {

using harness::Ended;
using harness::Process;
using harness::Launch;

constexpr double kPatience = 60;  // seconds; a bound on a hang, never a pace

struct LossCase {
    const char* name;
    int signal;  // what ends the X server
};

std::ostream& operator<<(std::ostream& out, const LossCase& c) { return out << c.name; }

const LossCase kLosses[] = {
    {"server_shut_down", SIGTERM},
    {"server_crashed", SIGKILL},
};

class DisplayLoss : public ::testing::TestWithParam<LossCase> {};

TEST_P(DisplayLoss, TheProgramEndsWithOneLineAndStatus1) {
    std::optional<harness::PrivateXvfb> x(std::in_place);
    ASSERT_TRUE(x->ok()) << x->failure();
    Process program({PIYOPOKO_BINARY}, x->on(Launch()
                                                .env("WAYLAND_DISPLAY", std::nullopt)
                                                .env("SDL_VIDEODRIVER", std::nullopt)
                                                .captureErrorOutput()));
    Process board({"xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(program.pid())},
                  x->on(Launch().hideOutput()));
    const std::optional<Ended> found = board.wait(kPatience);
    ASSERT_TRUE(found && found->succeeded()) << "the board never came up";

    kill(x->server().pid(), GetParam().signal);
    EXPECT_TRUE(harness::EndedSaying(program.wait(kPatience), harness::kLostDisplay));

    const std::string display = x->name();
    x.reset();
    EXPECT_FALSE(harness::LeftBehind(display)) << "the server's lock file or socket is still there";
}

INSTANTIATE_TEST_SUITE_P(Surroundings, DisplayLoss, ::testing::ValuesIn(kLosses),
                         test_support::ParamName{});

}  // namespace
}  // namespace reliability
