#include "bench/wine/wine_session.h"

#include <iostream>

namespace bench {

namespace {

// Wine's start on a loaded machine, the prefix made for the first time included: a
// bound on a hang, not a pace.
constexpr double kPrefixLimit = 180, kProgramLimit = 60;

}  // namespace

WineSession::WineSession(harness::XDisplay& x, int dpi) : x_(x), dpi_(dpi) {
    if (!run({PIYOPOKO_SOURCE_DIR "/tools/wine_run.sh", PIYOPOKO_BUILD_DIR, std::to_string(dpi), "cmd", "/c", "exit", "0"},
             kPrefixLimit)) {
        std::cerr << "bench: cannot set the Wine prefix to " << dpi << " dpi\n";
        return;
    }
    server_ = harness::Process(inWineEnv("exec wineserver --foreground --persistent", {}), x_.on());
    ok_ = run(command("cmd", {"/c", "exit", "0"}), kProgramLimit);
}

WineSession::~WineSession() {
    run(inWineEnv("wineserver --kill", {}), kProgramLimit);
    server_.stop();
}

// The variables tools/wine_env.sh exports, then the script, with the arguments as $@.
std::vector<std::string> WineSession::inWineEnv(const std::string& script, const std::vector<std::string>& arguments) const {
    std::vector<std::string> argv = {"bash", "-c", ". \"$0\"; wine_env \"$1\"; shift; " + script,
                                     PIYOPOKO_SOURCE_DIR "/tools/wine_env.sh", PIYOPOKO_BUILD_DIR};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return argv;
}

std::vector<std::string> WineSession::command(const std::string& exe, const std::vector<std::string>& arguments) const {
    std::vector<std::string> wine = {exe};
    wine.insert(wine.end(), arguments.begin(), arguments.end());
    return inWineEnv("exec wine \"$@\"", wine);
}

bool WineSession::run(const std::vector<std::string>& argv, double limit) {
    harness::Process process(argv, x_.on(harness::Launch().hideOutput()));
    const std::optional<harness::Ended> end = process.wait(limit);
    return end && end->succeeded();
}

}  // namespace bench
