// Instruction counts under callgrind: repeatable where CPU time is noisy.
#pragma once

#include <optional>
#include <string>

namespace bench {

// Runs `self --count-drag SUBJECT MOVES` under callgrind, counting only inside DragMoves,
// and returns the instructions per move; nothing when valgrind is missing or the run failed.
// The subject's display, if it needs one, is this process's DISPLAY.
std::optional<double> InstructionsPerMove(const std::string& self, const std::string& subject, int moves);

// The --count-drag side: grabs the tile, warms up, then makes `moves` moves in DragMoves.
int CountDrag(const std::string& subject, int moves);

}  // namespace bench
