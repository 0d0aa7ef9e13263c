#include "bench/benchmarks.h"

#include <benchmark/benchmark.h>

#include <functional>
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

void Register(const std::string& name, void (*body)(benchmark::State&, const std::string&), const std::string& subject,
              const BenchmarkPlan& plan) {
    Repeated(benchmark::RegisterBenchmark(name.c_str(), body, subject), plan.repetitions)
        ->MinTime(plan.minSeconds)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMicrosecond);
}

// One start-up a repetition, timed by the program's own first whole board.
void Startup(benchmark::State& state, XDisplay& x, const Program& program, const StartupPlan& plan) {
    for (auto _ : state) {
        if (plan.beforeRun) plan.beforeRun(program.scale);
        const StartupRun run = MeasureStartup(x, program);
        if (run.firstPaintMs < 0) {
            state.SkipWithError("the whole board never showed");
            break;
        }
        state.SetIterationTime(run.firstPaintMs / 1000);
        state.counters["peak_rss_mib"] = run.peakRssMiB;
    }
}

}  // namespace

Summaries RunStartups(XDisplay& x, const StartupPlan& plan) {
    for (const Program& program : plan.programs) {
        const std::string name = "startup/" + program.name + "@" + std::to_string(program.scale);
        Repeated(benchmark::RegisterBenchmark(name.c_str(), Startup, std::ref(x), program, plan), plan.runs)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return RunRegistered(plan.json);
}

Summaries RunDragAndSuccess(const BenchmarkPlan& plan) {
    beforeSubject = plan.beforeSubject;
    for (const std::string& subject : plan.dragSubjects) Register("drag/" + subject, Drag, subject, plan);
    for (const std::string& subject : plan.successSubjects) Register("success/" + subject, Success, subject, plan);
    Summaries summaries = RunRegistered(plan.json);
    current = {};
    beforeSubject = {};
    return summaries;
}

}  // namespace bench
