// The Windows program against the bare Win32 floor, both under Wine on the bench's own
// display, at 96 and at 192 dpi (the prefix's LogPixels): start-up to the whole board,
// peak memory, CPU per dragged-tile move, and idle CPU and wake-ups. These are Wine's
// figures, not Windows': they weigh what the two programs ask of Wine.
#pragma once

#include <string>

#include "bench/report.h"
#include "tests/harness/x_display.h"

namespace bench {

struct WineOptions {
    int runs = 15;         // start-ups of each program at each density
    int dragRounds = 5;    // drags of each program at each density, in turns
    int moves = 300;       // measured moves a drag
    double idleSeconds = 60;
    std::string part;      // startup, drag or idle; empty: all three
};

void MeasureWine(harness::XDisplay& x, const WineOptions& options, Report& report);

}  // namespace bench
