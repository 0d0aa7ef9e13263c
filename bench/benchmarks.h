// The drag and the success sequence under Google Benchmark, run in this process and
// collected repetition by repetition for the report.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct Repetition {
    double cpuMicros = 0;  // CPU per iteration, the whole process
    double iterations = 0;
    std::map<std::string, double> counters;
};
// By benchmark name: drag/<subject>, success/<subject>.
using BenchmarkRuns = std::map<std::string, std::vector<Repetition>>;

struct BenchmarkPlan {
    std::vector<std::string> dragSubjects;
    std::vector<std::string> successSubjects;  // game ones only
    int repetitions = 7;
    double minSeconds = 0.3;  // of CPU, per repetition
    // Called with the subject's name before each subject is made, to ready the display.
    std::function<void(const std::string&)> beforeSubject;
};

BenchmarkRuns RunBenchmarks(const BenchmarkPlan& plan);

}  // namespace bench
