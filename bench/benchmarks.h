// Start-up, the drag and the success sequence under Google Benchmark (google_runs.h):
// game and floor repeated, their repetitions in a random order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bench/google_runs.h"
#include "bench/startup.h"

namespace bench {

struct StartupPlan {
    std::vector<Program> programs;  // named game or floor, each at its scale
    int runs = 15;                  // of each
    // Called with the program's scale before each start-up, to ready the display.
    std::function<void(int)> beforeRun;
    std::string json;  // Google Benchmark's own file; none when empty
};

// By benchmark name, startup/<name>@<scale>: the real (manual) time is exec to the first
// picture of the whole board, in ms; the counter peak_rss_mib the program's peak memory.
Summaries RunStartups(XDisplay& x, const StartupPlan& plan);

struct BenchmarkPlan {
    std::vector<std::string> dragSubjects;
    std::vector<std::string> successSubjects;  // game ones only
    int repetitions = 7;
    double minSeconds = 0.3;  // of CPU, per repetition
    // Called with the subject's name before each subject is made, to ready the display.
    std::function<void(const std::string&)> beforeSubject;
    std::string json;  // Google Benchmark's own file; none when empty
};

// By benchmark name, drag/<subject> and success/<subject>: CPU per move or per sequence,
// the whole process, in µs; the counters pixels_per_move and stray_areas for the drag.
Summaries RunDragAndSuccess(const BenchmarkPlan& plan);

}  // namespace bench
