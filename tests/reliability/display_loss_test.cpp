// The display going away under the running program, as when an X server dies or the
// session ends: the program ends with one line and status 1, with no hang and no core.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "child_process.h"

namespace reliability {
namespace {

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

// A free display number, by our pid so that runs side by side rarely meet.
std::string FreeDisplay() {
    int number = 600 + getpid() % 300;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
           std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock"))
        ++number;
    return ":" + std::to_string(number);
}

bool WaitForSocket(const std::string& display) {
    const std::string socket = "/tmp/.X11-unix/X" + display.substr(1);
    for (int i = 0; i < 300 && !std::filesystem::exists(socket); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return std::filesystem::exists(socket);
}

class DisplayLoss : public ::testing::TestWithParam<LossCase> {};

TEST_P(DisplayLoss, TheProgramEndsWithOneLineAndStatus1) {
    const std::string display = FreeDisplay();
    Child server({"Xvfb", display, "-nolisten", "tcp", "-screen", "0", "800x600x24"}, {});
    ASSERT_TRUE(WaitForSocket(display)) << "Xvfb did not start";
    Child program({PIYOPOKO_BINARY}, {{"DISPLAY", display}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}});
    Child board({"xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(program.pid())}, {{"DISPLAY", display}});
    const std::optional<ChildEnd> found = board.wait(kPatience);
    ASSERT_TRUE(found && found->exited && found->status == 0) << "the board never came up";

    kill(server.pid(), GetParam().signal);
    const std::optional<ChildEnd> end = program.wait(kPatience);

    ASSERT_TRUE(end) << "the program hangs without its display";
    EXPECT_TRUE(end->exited) << "ended by signal " << end->status << "\n" << end->errorOutput;
    EXPECT_EQ(end->status, 1);
    ASSERT_EQ(end->errorLines().size(), 1u) << end->errorOutput;
    EXPECT_NE(end->errorLines()[0].find("display"), std::string::npos) << end->errorOutput;
}

INSTANTIATE_TEST_SUITE_P(Surroundings, DisplayLoss, ::testing::ValuesIn(kLosses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reliability
