// Benchmarks run by Google Benchmark: each repeated, the repetitions of all of them taken
// in a random order, so that a busy spell of the machine weighs on all alike, and their
// median, min and max as Google Benchmark works them out, of the times and of each counter.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "bench/report.h"

namespace bench {

struct Summary {
    Stat cpu;   // CPU per iteration, in the benchmark's unit
    Stat real;  // wall-clock (or manual) time per iteration, in the benchmark's unit
    std::map<std::string, Stat> counters;
};
// By benchmark name.
using Summaries = std::map<std::string, Summary>;

// A benchmark registered for RunRegistered: `repetitions` of it, with min and max besides
// Google Benchmark's own statistics.
benchmark::internal::Benchmark* Repeated(benchmark::internal::Benchmark* benchmark, int repetitions);

// Runs every benchmark registered, then forgets them. Google Benchmark's own JSON file, with
// every repetition, goes to `json` unless that is empty.
Summaries RunRegistered(const std::string& json);

}  // namespace bench
