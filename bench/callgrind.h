// Instruction counts under callgrind: repeatable where CPU time is noisy.
#pragma once

#include <optional>
#include <string>

namespace bench {

// The game's instructions per dragged-tile move may be at most this many times the
// bare SDL floor's.
constexpr double kDragInstructionBudget = 1.3;

// Runs `self --count-drag SUBJECT MOVES` under callgrind, counting only inside DragMoves,
// and returns the instructions per move; nothing when valgrind is missing or the run failed.
// The subject's display, if it needs one, is this process's DISPLAY.
std::optional<double> InstructionsPerMove(const std::string& self, const std::string& subject, int moves);

// The --count-drag side: grabs the tile, warms up, then makes `moves` moves in DragMoves.
int CountDrag(const std::string& subject, int moves);

// The budget as `make test` keeps it: the game and the floor on SDL's offscreen driver,
// no display needed, each counted over `moves` moves. Prints both counts and their ratio;
// returns 0 within the budget, 1 over it or when a count failed, 77 without valgrind.
int CheckDragInstructions(const std::string& self, int moves);

}  // namespace bench
