#include "benchmarks.h"

#include <benchmark/benchmark.h>

#include <memory>

#include "subjects.h"
#include "ui/forms.h"
#include "ui/unit1.h"

namespace bench {

namespace {

// One subject at a time, kept across the calls Google Benchmark makes to find its
// iteration count: opening windows for each would measure little else.
struct Current {
    std::string benchmark;
    std::unique_ptr<Subject> subject;
    int step = 0;  // along the drag path
};
Current current;

Current& Cached(const std::string& benchmark, const std::string& subject) {
    if (current.benchmark != benchmark || !current.subject) {
        current = {};
        current = {benchmark, MakeSubject(subject), 0};
    }
    return current;
}

// The tile stays held from the first call to the last: a release would judge a drop.
void Drag(benchmark::State& state, const std::string& name) {
    Current& cached = Cached("drag/" + name, name);
    Subject& subject = *cached.subject;
    if (cached.step == 0) subject.press(subject.tileCentre());
    const std::int64_t pixelsBefore = subject.movePixels();
    for (auto _ : state) subject.moveTo(PathPoint(cached.step++));
    const double moves = static_cast<double>(state.iterations());
    state.counters["pixels_per_move"] = static_cast<double>(subject.movePixels() - pixelsBefore) / moves;
    state.counters["stray_areas"] = subject.strayAreas();
}

// Five right drops, each a press on the tile, one move to its box and a release.
void SolveWithFiveDrops(Subject& subject) {
    const game::GameState& state = ui::Form1->state();
    const int a = state.AddendA, b = state.AddendB;
    struct Drop {
        game::Tile tile;
        int left;
    };
    const Drop drops[] = {
        {static_cast<game::Tile>(a), 80},          {game::Tile::Image22, 130},
        {static_cast<game::Tile>(10 + b), 200},    {game::Tile::Image23, 250},
        {static_cast<game::Tile>(a + b), 310},  // the first row's tile: a + b differs from a
    };
    constexpr int grip = game::kControlSize / 2;
    for (const Drop& drop : drops) {
        const ClientPoint to{drop.left + grip, 100 + grip};
        subject.press({state.Left(drop.tile) + grip, state.Top(drop.tile) + grip});
        subject.moveTo(to);
        subject.release(to);
    }
}

// Five drops, five ticks: the cat shows, two new problems come, the cat goes.
void Success(benchmark::State& state, const std::string& name) {
    Subject& subject = *Cached("success/" + name, name).subject;
    int sequences = 0;
    for (auto _ : state) {
        SolveWithFiveDrops(subject);
        const bool solved = ui::Form1->state().AllCorrect == 1;
        for (int tick = 0; tick < 5; ++tick) subject.tick();
        sequences += solved && ui::Form1->state().AllCorrect == 0;
    }
    if (sequences != state.iterations()) state.SkipWithError("a sequence did not run through");
}

class Collector final : public benchmark::BenchmarkReporter {
public:
    explicit Collector(BenchmarkRuns& runs) : runs_(runs) {}
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            Repetition repetition{run.GetAdjustedCPUTime(), static_cast<double>(run.iterations), {}};
            for (const auto& [counter, value] : run.counters) repetition.counters[counter] = value.value;
            runs_[run.run_name.function_name].push_back(repetition);
        }
    }

private:
    BenchmarkRuns& runs_;
};

void Configure(benchmark::internal::Benchmark* benchmark, const BenchmarkPlan& plan) {
    benchmark->Repetitions(plan.repetitions)->MinTime(plan.minSeconds)->MeasureProcessCPUTime()->Unit(
        benchmark::kMicrosecond);
}

}  // namespace

BenchmarkRuns RunBenchmarks(const BenchmarkPlan& plan) {
    for (const std::string& name : plan.dragSubjects)
        Configure(benchmark::RegisterBenchmark(("drag/" + name).c_str(), Drag, name), plan);
    for (const std::string& name : plan.successSubjects)
        Configure(benchmark::RegisterBenchmark(("success/" + name).c_str(), Success, name), plan);
    BenchmarkRuns runs;
    Collector collector(runs);
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::ClearRegisteredBenchmarks();
    current = {};
    return runs;
}

}  // namespace bench
