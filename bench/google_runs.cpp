/*
 * Repeated adds min and max to what the library works out for a benchmark, and RunRegistered runs
 * the registered ones with a Collector as their reporter. The library hands the Collector a
 * benchmark's repetitions first and its aggregates after, and both go through Put into one
 * Summary, so the aggregates overwrite what the repetitions left. Benchmarks have to be registered
 * before RunRegistered, which empties the registry when it is done.
 */
#include "bench/google_runs.h"

#include <algorithm>
#include <vector>

namespace bench {

namespace {

// Dereferences the iterator, so the values must not be empty.
double Min(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }
double Max(const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); }

// Where a statistic of Google Benchmark's goes in a Stat.
double* Field(Stat& stat, const std::string& statistic) {
    // These names must match the library's own "median" and the two that Repeated registers. Other
    // aggregates, such as the mean, get nullptr and Put drops their value.
    if (statistic == "median") return &stat.median;
    if (statistic == "min") return &stat.min;
    if (statistic == "max") return &stat.max;
    return nullptr;
}

void Put(Summary& summary, const std::string& statistic, const benchmark::BenchmarkReporter::Run& run, int count) {
    const auto put = [&](Stat& stat, double value) {
        if (double* field = Field(stat, statistic)) *field = value;
        stat.count = count;
    };
    put(summary.cpu, run.GetAdjustedCPUTime());
    put(summary.real, run.GetAdjustedRealTime());
    for (const auto& [name, counter] : run.counters) put(summary.counters[name], counter.value);
}

// Keeps the statistics of each benchmark's repetitions, and how many of them succeeded.
// Google Benchmark works the statistics out only where two or more did, after reporting
// each; where one did, it stands for them.
class Collector final : public benchmark::BenchmarkReporter {
public:
    explicit Collector(Summaries& summaries) : summaries_(summaries) {}
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Skipped before it is counted: five repetitions with one failure give a count of 4.
            if (run.error_occurred) continue;
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate) {
                // The count is final by now, since the repetitions were reported before their
                // aggregates.
                Put(summaries_[name], run.aggregate_name, run, succeeded_[name]);
                continue;
            }
            // Each repetition overwrites the one before: after 3, 5 and 4 all three fields hold 4
            // with count 3, until the aggregates set median 4, min 3 and max 5.
            const int count = ++succeeded_[name];
            for (const char* statistic : {"median", "min", "max"}) Put(summaries_[name], statistic, run, count);
        }
    }

private:
    Summaries& summaries_;
    std::map<std::string, int> succeeded_;
};

}  // namespace

benchmark::internal::Benchmark* Repeated(benchmark::internal::Benchmark* benchmark, int repetitions) {
    return benchmark->Repetitions(repetitions)
        ->ComputeStatistics("min", Min)
        ->ComputeStatistics("max", Max);
}

Summaries RunRegistered(const std::string& json) {
    // The first entry takes the place of argv[0], the program's name, which Initialize does not
    // read as a flag.
    std::vector<std::string> flags = {"bench_piyopoko", "--benchmark_enable_random_interleaving=true",
                                      "--benchmark_out=" + json, "--benchmark_out_format=json"};
    std::vector<char*> argv;
    // These pointers lead into the strings of `flags`, which must therefore stay alive and
    // unresized while the library uses them.
    for (std::string& flag : flags) argv.push_back(flag.data());
    int argc = static_cast<int>(argv.size());
    benchmark::Initialize(&argc, argv.data());
    Summaries summaries;
    Collector collector(summaries);
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::ClearRegisteredBenchmarks();
    return summaries;
}

}  // namespace bench
