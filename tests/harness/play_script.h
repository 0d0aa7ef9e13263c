// One scripted run of the whole program: a fresh program, the script's actions with
// every invariant checked after each, and, unless the script closed the main window,
// the scripted player solving whatever problem the script left on the board.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "tests/harness/input_script.h"

namespace harness {

struct ScriptOutcome {
    std::string failure;  // empty when all went well; else the broken rule and the actions before it
    std::uint64_t actions = 0;
};

// The first three bytes pick the time of day the run starts at; the rest are actions.
ScriptOutcome PlayScript(std::span<const std::uint8_t> script, MainWindow main = MainWindow::MayClose);

}  // namespace harness
