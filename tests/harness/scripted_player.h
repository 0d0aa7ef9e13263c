// A player that only uses the mouse, as a child would: it lets go of whatever it holds,
// takes the maroon window away with its OK button, uncovers the tiles it needs and drags
// the five right tiles into their boxes, then waits for the cat and the next problem.
#pragma once

#include <string>

#include "tests/harness/headless_program.h"

namespace harness {

// Solves the problem on the board, or lets a success sequence already under way run to
// its end. Returns why it could not, or an empty string once a new problem is up.
std::string SolveCurrentProblem(HeadlessProgram& program);

}  // namespace harness
