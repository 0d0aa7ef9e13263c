#include "callgrind.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "subjects.h"
#include "tests/harness/process.h"

namespace bench {

namespace {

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
    const std::string out = (std::filesystem::temp_directory_path() /
                             ("piyopoko-callgrind-" + std::to_string(getpid()) + "-" + subject + ".out"))
                                .string();
    harness::Process run({"valgrind", "--tool=callgrind", "-q", "--callgrind-out-file=" + out,
                          "--toggle-collect=*DragMoves*", self, "--count-drag", subject, std::to_string(moves)});
    const std::optional<harness::Ended> end = run.wait(kPatience);
    const std::optional<double> instructions = end && end->succeeded() ? Summary(out) : std::nullopt;
    std::remove(out.c_str());
    if (!instructions) return std::nullopt;
    return *instructions / moves;
}

int CountDrag(const std::string& name, int moves) {
    const auto subject = MakeSubject(name);
    subject->press(subject->tileCentre());
    for (int step = 0; step < kWarmUpMoves; ++step) subject->moveTo(PathPoint(step));
    DragMoves(*subject, kWarmUpMoves, moves);
    return 0;
}

}  // namespace bench
