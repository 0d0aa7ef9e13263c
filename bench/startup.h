// Start-up, peak memory and idle cost of whole programs on a private X display.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/harness/x_display.h"

namespace bench {

using harness::Grab;
using harness::XDisplay;

struct Program {
    std::string name;
    std::vector<std::string> argv;
    // Whether a picture of its window shows the whole board.
    std::function<bool(const Grab&)> complete;
    // The board's window is this many times the board's size each way; the caller sets
    // the display's Xft.dpi to match before starting it.
    int scale = 1;
};

struct StartupRun {
    double firstPaintMs = -1;  // exec to the first picture that shows the whole board; -1: none did
    double peakRssMiB = 0;  // the most it held over its life, exec'd images before it included
    double vmHwmMiB = 0;    // the peak of the image it runs at the end (VmHWM), read just before it stops
};

// Starts the program, reads its window back every millisecond until a second after it
// first showed, then has it quit. The board's final picture is the whole board (checked);
// the first paint is the first read that already looked like it.
StartupRun MeasureStartup(XDisplay& x, const Program& program);

struct IdleRun {
    double cpuSecondsPerHour = 0;
    double wakeupsPerSecond = 0;
};

// Starts the programs side by side, lets them settle, then counts their CPU over
// `seconds` of doing nothing but their timers.
std::vector<IdleRun> MeasureIdle(XDisplay& x, const std::vector<Program>& programs, double seconds);

}  // namespace bench
