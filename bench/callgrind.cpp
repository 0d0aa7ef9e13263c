/*
 * Counts instructions by having the program start itself again under valgrind. The parent, in
 * InstructionsPerMove, launches the child with --count-drag; the child runs CountDrag, and the
 * total comes back through callgrind's output file, which is then divided by the number of moves.
 * CheckDragInstructions does this for two subjects and turns their ratio into an exit code.
 */
#include "bench/callgrind.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "bench/subjects.h"
#include "tests/harness/process.h"

namespace bench {

namespace {

// Made before DragMoves is entered, so that one-off costs of the first moves stay out of the
// count.
constexpr int kWarmUpMoves = 200;
constexpr double kPatience = 900;  // seconds; callgrind runs a program some fifty times slower

// The events callgrind collected, from its "summary:" line.
std::optional<double> Summary(const std::string& path) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("summary:", 0) == 0) return std::stod(line.substr(8));
    return std::nullopt;
}

}  // namespace

std::optional<double> InstructionsPerMove(const std::string& self, const std::string& subject, int moves) {
    // The process id and the subject keep the files of runs going on at once apart.
    const std::string out = (std::filesystem::temp_directory_path() /
                             ("piyopoko-callgrind-" + std::to_string(getpid()) + "-" + subject + ".out"))
                                .string();
    harness::Process run({"valgrind", "--tool=callgrind", "-q", "--callgrind-out-file=" + out,
                          "--toggle-collect=*DragMoves*", self, "--count-drag", subject, std::to_string(moves)});
    const std::optional<harness::Ended> end = run.wait(kPatience);
    // A run that timed out or failed gives no count, even if it left a file behind; the file is
    // removed either way.
    const std::optional<double> instructions = end && end->succeeded() ? Summary(out) : std::nullopt;
    std::remove(out.c_str());
    if (!instructions) return std::nullopt;
    // A summary of 2,600,000 over 2000 moves gives 1300.
    return *instructions / moves;
}

int CountDrag(const std::string& name, int moves) {
    const auto subject = MakeSubject(name);
    subject->press(subject->tileCentre());
    for (int step = 0; step < kWarmUpMoves; ++step) subject->moveTo(PathPoint(step));
    // Carries on along the path from where the warm-up stopped, so the first counted move is no
    // jump.
    DragMoves(*subject, kWarmUpMoves, moves);
    return 0;
}

int CheckDragInstructions(const std::string& self, int moves) {
    if (std::system("command -v valgrind >/dev/null 2>&1") != 0) {
        std::printf("valgrind is not installed: no instruction counts\n");
        return 77;
    }
    const std::optional<double> game = InstructionsPerMove(self, "game_offscreen", moves);
    const std::optional<double> floor = InstructionsPerMove(self, "floor_offscreen", moves);
    if (!game || !floor) {
        std::printf("callgrind did not count the %s's moves\n", game ? "floor" : "game");
        return 1;
    }
    const double ratio = *game / *floor;
    std::printf("instructions per dragged-tile move over %d moves, SDL offscreen driver:\n"
                "  game   %12.0f\n  floor  %12.0f\n  game / floor  %.3f (budget %.2f)\n",
                moves, *game, *floor, ratio, kDragInstructionBudget);
    return ratio <= kDragInstructionBudget ? 0 : 1;
}

}  // namespace bench
