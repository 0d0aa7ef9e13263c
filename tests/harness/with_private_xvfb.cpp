// Runs a command on a private Xvfb of its own, for the shell scripts that play the real
// program: the server started as the C++ tests start theirs (PrivateXvfb), DISPLAY set
// for the command, and after it the server stopped and what it left behind removed.
// With --window-manager, openbox goes on first, and the command starts only once openbox
// frames windows (WindowManagerTakesWindows).
// Exits with the command's status; 77, which the test suite counts as skipped, when Xvfb
// is not installed; 1 when the display could not be had. The command's standard input is
// /dev/null. A SIGTERM, SIGINT or SIGHUP is passed on to the command as a SIGTERM.
// Usage: with_private_xvfb [--window-manager] COMMAND [ARGUMENT...]
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/harness/private_xvfb.h"

namespace {

volatile sig_atomic_t command = 0;  // its pid once started
volatile sig_atomic_t stopping = 0;

void PassOn(int) {
    stopping = 1;
    if (command > 0) kill(command, SIGTERM);
}

bool OnPath(const std::string& name) {
    std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string dir; std::getline(path, dir, ':');)
        if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return true;
    return false;
}

// As a shell gives it: the exit status, or 128 and the signal that ended it.
int StatusOf(const harness::Ended& end) { return end.exited ? end.status : 128 + end.status; }

int Run(const std::vector<std::string>& argv, harness::PrivateXvfb& xvfb) {
    if (stopping) return 128 + SIGTERM;
    harness::Process running(argv, xvfb.on());
    command = running.pid();
    if (stopping) kill(running.pid(), SIGTERM);
    std::optional<harness::Ended> end;
    while (!end) end = running.wait(3600);  // no bound of its own: its caller has one
    // A server gone under a failed command may be why it failed: what it said tells.
    if (const std::optional<harness::Ended> server = xvfb.server().wait(0); server && !end->succeeded())
        std::cerr << "with_private_xvfb: Xvfb on " << xvfb.name() << " ended before the command did:\n"
                  << server->errorOutput;
    return StatusOf(*end);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool windowManager = !args.empty() && args.front() == "--window-manager";
    if (windowManager) args.erase(args.begin());
    if (args.empty()) {
        std::cerr << "usage: with_private_xvfb [--window-manager] COMMAND [ARGUMENT...]\n";
        return 2;
    }
    if (!OnPath("Xvfb")) {
        std::cerr << "with_private_xvfb: needs Xvfb (xvfb); skipped\n";
        return 77;
    }
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, PassOn);
    harness::PrivateXvfb xvfb;
    if (xvfb.ok() && windowManager) xvfb.startWindowManager();
    if (!xvfb.failure().empty()) {
        std::cerr << "with_private_xvfb: " << xvfb.failure() << "\n";
        return 1;
    }
    return Run(args, xvfb);
}
