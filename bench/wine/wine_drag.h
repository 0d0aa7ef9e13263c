// The CPU a program under Wine spends on a dragged tile's move, from real pointer events:
// xdotool's, through XTest, as a hand's come through the X server.
#pragma once

#include <optional>

#include "bench/startup.h"

namespace bench {

// Starts the program, waits for its whole board, presses on the first row's 0 and carries
// it along the drag path (PathPoint), one move at a time: each waited for until the
// window's pixels change, so that Wine merges no two moves into one. The process's CPU
// (every thread, user and system) over `moves` such moves, per move, in microseconds;
// nothing if the board never came up or a move showed nothing.
std::optional<double> CpuMicrosPerMove(XDisplay& x, const Program& program, int moves);

}  // namespace bench
