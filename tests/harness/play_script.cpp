/*
 * Plays one byte script against a fresh headless program and reports the first thing that goes
 * wrong. The invariants are checked before the first action and after each one, so a failure
 * points to the last action logged. A run that neither breaks a rule nor ends the program finishes
 * with the scripted player solving the problem left on the board.
 */
#include "tests/harness/play_script.h"

#include <deque>

#include "tests/harness/headless_program.h"
#include "tests/harness/invariants.h"
#include "tests/harness/scripted_player.h"

namespace harness {

namespace {

constexpr std::uint32_t kMsPerDay = 86'400'000;
// How many of the last actions a failure report shows.
constexpr std::size_t kLogLength = 40;

std::string Report(const std::string& why, const std::deque<std::string>& log) {
    std::string report = why + "\nlast actions:";
    for (const std::string& action : log) report += "\n  " + action;
    return report;
}

}  // namespace

ScriptOutcome PlayScript(std::span<const std::uint8_t> bytes, MainWindow main) {
    ByteStream script(bytes);
    const std::uint32_t start = (script.byte() | script.byte() << 8 | script.byte() << 16) % kMsPerDay;
    HeadlessProgram program(start);
    ScriptOutcome outcome;
    std::deque<std::string> log{"start at " + std::to_string(start) + " ms after midnight"};
    if (std::string why = BrokenInvariant(program); !why.empty()) return {Report(why, log), 0};
    while (!script.empty() && !program.ended()) {
        log.push_back(PlayOneAction(script, program, main));
        // The start line goes too, once forty actions have followed it.
        if (log.size() > kLogLength) log.pop_front();
        ++outcome.actions;
        if (std::string why = BrokenInvariant(program); !why.empty()) {
            outcome.failure = Report(why, log);
            return outcome;
        }
    }
    // With the program ended there is no board left to solve.
    if (program.ended()) return outcome;
    log.push_back("the scripted player solves the problem");
    if (std::string why = SolveCurrentProblem(program); !why.empty()) outcome.failure = Report(why, log);
    return outcome;
}

}  // namespace harness
