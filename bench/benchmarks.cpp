#include "bench/benchmarks.h"

#include <benchmark/benchmark.h>

#include <memory>

#include "tests/support/board_facts.h"
#include "bench/subjects.h"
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
std::function<void(const std::string&)> beforeSubject;

Current& Cached(const std::string& benchmark, const std::string& subject) {
    if (current.benchmark != benchmark || !current.subject) {
        current = {};
        if (beforeSubject) beforeSubject(subject);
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
    const game::GameState& state = ui::Form1->State();
    const auto tiles = board_facts::SolvingTiles(state.AddendA, state.AddendB);
    constexpr int grip = game::kControlSize / 2;
    for (std::size_t box = 0; box < board_facts::kBoxDrops.size(); ++box) {
        const auto tile = static_cast<game::Tile>(tiles[box]);
        const ClientPoint to{board_facts::kBoxDrops[box].left + grip, board_facts::kBoxDrops[box].top + grip};
        subject.press({state.Left(tile) + grip, state.Top(tile) + grip});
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
        const bool solved = ui::Form1->State().AllCorrect == 1;
        for (int tick = 0; tick < 5; ++tick) subject.tick();
        sequences += solved && ui::Form1->State().AllCorrect == 0;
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
            const std::string& name = run.run_name.function_name;
            runs_[name.substr(0, name.find('#'))].push_back(repetition);
        }
    }

private:
    BenchmarkRuns& runs_;
};

// Name#repetition: each repetition is a benchmark of its own, so that they can take turns.
void Register(const std::string& name, int repetition, void (*body)(benchmark::State&, const std::string&),
              const std::string& subject, double minSeconds) {
    benchmark::RegisterBenchmark((name + "#" + std::to_string(repetition)).c_str(), body, subject)
        ->MinTime(minSeconds)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace

// The subjects take turns, A B A B, repetition by repetition, so that a machine busy
// with something else for a while weighs on all of them alike.
BenchmarkRuns RunBenchmarks(const BenchmarkPlan& plan) {
    beforeSubject = plan.beforeSubject;
    for (int repetition = 0; repetition < plan.repetitions; ++repetition) {
        for (const std::string& subject : plan.dragSubjects)
            Register("drag/" + subject, repetition, Drag, subject, plan.minSeconds);
        for (const std::string& subject : plan.successSubjects)
            Register("success/" + subject, repetition, Success, subject, plan.minSeconds);
    }
    BenchmarkRuns runs;
    Collector collector(runs);
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::ClearRegisteredBenchmarks();
    current = {};
    beforeSubject = {};
    return runs;
}

}  // namespace bench
