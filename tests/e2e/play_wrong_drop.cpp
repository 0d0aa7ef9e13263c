// Plays the real program through one wrong drop on a private Xvfb with openbox, then
// ends it as a desktop session does (SIGTERM): for running it under a tool such as
// memcheck, with the board's places and the windows' titles taken from the board facts.
//
//     play_wrong_drop COMMAND...     e.g. play_wrong_drop valgrind --log-file=LOG build/piyopoko
//
// The plus sign goes into its box, then a digit into the plus sign's box: wrong whatever
// the problem. Exits with the program's own status once the maroon window has shown and
// the program has ended, or 3 with a line on stderr when the play could not go through.
#include <cstdio>
#include <string>
#include <vector>

#include "tests/e2e/board_places.h"
#include "tests/e2e/x_session.h"

namespace {

using e2e::IntoBox;
using e2e::kMaroon;
using e2e::Point;
namespace facts = board_facts;

// Memcheck runs the program some fifty times slower.
constexpr double kPatience = 300;

constexpr Point kGrip{facts::kControlSize / 2, facts::kControlSize / 2};

int Failed(const std::string& why) {
    std::fprintf(stderr, "play_wrong_drop: %s\n", why.c_str());
    return 3;
}

int Play(e2e::XSession& x, harness::Process& program) {
    const std::optional<e2e::WindowInfo> board = x.waitForWindow(std::string(facts::kMainWindow.caption), kPatience);
    if (!board) return Failed("the board never came up");
    const auto carry = [&](Point home, int box) {
        x.drag(board->client + home + kGrip, board->client + IntoBox(box) + kGrip);
    };
    carry(e2e::kPlusHome, 2);
    carry(e2e::FirstRowHome(0), 2);
    const std::optional<e2e::WindowInfo> maroon =
        x.waitForWindow(std::string(facts::kFeedbackWindows[1].caption), kPatience);
    if (!maroon) return Failed("the wrong-tile window never came up");
    const Point corner = maroon->client + Point{2, 2};
    const bool shown = x.waitFor([&](const e2e::Shot& shot) { return shot.at(corner) == kMaroon; }, kPatience);
    if (!shown) return Failed("the wrong-tile window never turned maroon");
    const harness::Ended end = program.stop(kPatience);
    std::printf("play_wrong_drop: the maroon window came up; the program ended with %s %d\n",
                end.exited ? "status" : "signal", end.status);
    return end.exited ? end.status : 128 + end.status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Failed("usage: play_wrong_drop COMMAND...");
    e2e::XSession x;
    if (!x.ok()) return Failed("no private display: " + x.failure());
    harness::Process program = x.start(std::vector<std::string>(argv + 1, argv + argc));
    return Play(x, program);
}
