// The whole program against the bare SDL floor: start-up, peak memory, idle CPU, the
// cost of a drag, the success sequence and the size of the binary. Prints a table and
// writes the same figures as JSON; `make bench` runs it.
//
//   bench_piyopoko [--out FILE] [--runs N] [--idle-seconds S] [--quick]
//   bench_piyopoko --check-drag-instructions MOVES    the instruction budget, for `make test`
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iostream>

#include "benchmarks.h"
#include "board_checks.h"
#include "callgrind.h"
#include "report.h"
#include "startup.h"
#include "subjects.h"

namespace bench {
namespace {

struct Options {
    std::string out = "bench-results.json";
    int runs = 15;  // start-ups of each program
    double idleSeconds = 60;
    int repetitions = 7;  // of each Google Benchmark
    double minSeconds = 0.3;
    int callgrindMoves = 2000;
};

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool more = i + 1 < argc;
        if (arg == "--out" && more) options.out = argv[++i];
        else if (arg == "--runs" && more) options.runs = std::atoi(argv[++i]);
        else if (arg == "--idle-seconds" && more) options.idleSeconds = std::atof(argv[++i]);
        else if (arg == "--quick") options = {options.out, 3, 5, 2, 0.05, 300};
        else std::cerr << "ignoring " << arg << "\n";
    }
    return options;
}

void Progress(const std::string& what) { std::cerr << "bench: " << what << "\n"; }

double Ratio(double a, double b) { return a > 0 && b > 0 ? a / b : NAN; }

// One figure measured on both programs in the same runs, and their ratio run by run.
struct SideBySide {
    std::vector<double> game, floor, ratio;

    void add(double g, double f) {
        game.push_back(g);
        floor.push_back(f);
        ratio.push_back(Ratio(g, f));
    }
    // Adds key.game, key.floor and key.ratio; returns the median ratio.
    double report(Report& report, const std::string& key, const std::string& label, const std::string& unit) const {
        report.add(Figure{key + ".game", label + ", game", unit, StatOf(game)});
        report.add(Figure{key + ".floor", label + ", floor", unit, StatOf(floor)});
        const Stat ratios = StatOf(ratio);
        report.add(Figure{key + ".ratio", label + ", game / floor", "x", ratios});
        return ratios.median;
    }
};

void StartupAndMemory(XDisplay& x, const Options& options, Report& report) {
    Progress("start-up and memory, game and floor in turn, " + std::to_string(options.runs) + " runs each");
    const Program game{"game", {PIYOPOKO_BINARY}, GameBoardCheck()};
    const Program floor{"floor", {FLOOR_BINARY}, ShowsFloorBoard};
    const auto ms = [](const StartupRun& run) { return run.firstPaintMs < 0 ? NAN : run.firstPaintMs; };
    SideBySide startup, memory;
    for (int run = 0; run < options.runs; ++run) {
        const StartupRun g = MeasureStartup(x, game), f = MeasureStartup(x, floor);
        startup.add(ms(g), ms(f));
        memory.add(g.peakRssMiB, f.peakRssMiB);
    }
    const double startupRatio = startup.report(report, "startup_ms", "start-up to the whole board", "ms");
    const double memoryRatio = memory.report(report, "peak_rss_mib", "peak resident memory", "MiB");
    report.add(Budget{"start-up, game / floor (median ratio)", startupRatio, 1.3});
    report.add(Budget{"peak memory, game / floor (median ratio)", memoryRatio, 1.3});
}

void Idle(XDisplay& x, const Options& options, Report& report) {
    Progress("idle CPU, game and floor side by side, " + std::to_string(options.idleSeconds) + " s");
    const std::vector<Program> programs = {{"game", {PIYOPOKO_BINARY}, {}}, {"floor", {FLOOR_BINARY, "740", "107"}, {}}};
    const std::vector<IdleRun> runs = MeasureIdle(x, programs, options.idleSeconds);
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const std::string& who = programs[i].name;
        report.add(Figure{"idle_cpu_s_per_hour." + who, "idle CPU per hour, " + who, "s", Single(runs[i].cpuSecondsPerHour)});
        report.add(Figure{"idle_wakeups_per_s." + who, "idle wake-ups per second, " + who, "1/s",
                          Single(runs[i].wakeupsPerSecond)});
    }
    report.add(Budget{"idle CPU, game / floor", Ratio(runs[0].cpuSecondsPerHour, runs[1].cpuSecondsPerHour), 1.5});
}

std::vector<double> Each(const BenchmarkRuns& runs, const std::string& name,
                         const std::function<double(const Repetition&)>& of) {
    std::vector<double> values;
    if (runs.contains(name))
        for (const Repetition& repetition : runs.at(name)) values.push_back(of(repetition));
    return values;
}

double CpuMicros(const Repetition& r) { return r.cpuMicros; }
double PixelsPerMove(const Repetition& r) { return r.counters.at("pixels_per_move"); }

// Repetition by repetition: they ran in turns.
std::vector<double> Ratios(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) ratios.push_back(Ratio(a[i], b[i]));
    return ratios;
}

void DragAndSuccess(const Options& options, Report& report) {
    Progress("drag and success sequence under Google Benchmark, subjects in turn");
    const std::vector<std::string> successSubjects = {"game_headless", "game_x11"};
    const BenchmarkRuns runs =
        RunBenchmarks({SubjectNames(), successSubjects, options.repetitions, options.minSeconds});
    for (const std::string& subject : SubjectNames()) {
        report.add(Figure{"drag_cpu_us_per_move." + subject, "drag CPU per move, " + subject, "us",
                          StatOf(Each(runs, "drag/" + subject, CpuMicros))});
        report.add(Figure{"drag_pixels_per_move." + subject, "drag pixels presented per move, " + subject, "px",
                          StatOf(Each(runs, "drag/" + subject, PixelsPerMove))});
    }
    const Stat ratio = StatOf(Ratios(Each(runs, "drag/game_x11", CpuMicros), Each(runs, "drag/floor_x11", CpuMicros)));
    report.add(Figure{"drag_cpu_ratio.x11", "drag CPU per move, game / floor, X11", "x", ratio});
    for (const std::string& subject : successSubjects)
        report.add(Figure{"success_cpu_ms." + subject, "success sequence CPU, " + subject, "ms",
                          StatOf(Each(runs, "success/" + subject, [](const Repetition& r) { return r.cpuMicros / 1000; }))});

    report.add(Budget{"drag CPU per move, game / floor (X11, median ratio)", ratio.median, 1.3});
    constexpr double kTwoTiles = 2.0 * 33 * 33;
    report.add(Budget{"drag pixels per move, game (two tiles: 2178)",
                      StatOf(Each(runs, "drag/game_x11", PixelsPerMove)).max, kTwoTiles});
    report.add(Budget{"drag areas outside the two tile rectangles",
                      StatOf(Each(runs, "drag/game_x11", [](const Repetition& r) { return r.counters.at("stray_areas"); })).max,
                      0});
}

void Instructions(const Options& options, Report& report) {
    Progress("drag instructions under callgrind");
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    double perMove[3];
    const char* subjects[] = {"game_headless", "game_x11", "floor_x11"};
    for (int i = 0; i < 3; ++i) {
        perMove[i] = InstructionsPerMove(self, subjects[i], options.callgrindMoves).value_or(NAN);
        report.add(Figure{std::string("drag_instructions_per_move.") + subjects[i],
                          std::string("drag instructions per move, ") + subjects[i], "instr", Single(perMove[i])});
    }
    report.add(Budget{"drag instructions per move, game / floor (X11)", Ratio(perMove[1], perMove[2]),
                      kDragInstructionBudget});
}

void Size(Report& report) {
    const std::filesystem::path stripped = std::filesystem::temp_directory_path() / "piyopoko-stripped";
    const std::string command = "strip -o '" + stripped.string() + "' '" + PIYOPOKO_BINARY + "'";
    const double bytes = std::system(command.c_str()) == 0 ? static_cast<double>(std::filesystem::file_size(stripped)) : NAN;
    std::filesystem::remove(stripped);
    report.add(Figure{"binary_stripped_mib", "the binary, stripped (pictures built in)", "MiB", Single(bytes / (1 << 20))});
    report.add(Budget{"binary and data, stripped, MB", bytes / 1e6, 2});
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    if (argc == 4 && std::string(argv[1]) == "--count-drag") return CountDrag(argv[2], std::atoi(argv[3]));
    if (argc == 3 && std::string(argv[1]) == "--check-drag-instructions")
        return CheckDragInstructions(std::filesystem::read_symlink("/proc/self/exe").string(), std::atoi(argv[2]));
    const Options options = Parse(argc, argv);
    XDisplay x(1280, 800);
    if (!x.ok()) {
        std::cerr << "bench: cannot start Xvfb with openbox (are xvfb and openbox installed?): " << x.failure() << "\n";
        return 1;
    }
    setenv("DISPLAY", x.name().c_str(), 1);
    // The game keeps SDL off the message buses; the floor, and everything else started
    // from here, is given the same, so that start-up compares what the programs do rather
    // than libdbus trying to launch a bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    setenv("DBUS_SYSTEM_BUS_ADDRESS", "disabled:", 1);
    Report report;
    Size(report);
    StartupAndMemory(x, options, report);
    Idle(x, options, report);
    DragAndSuccess(options, report);
    Instructions(options, report);
    report.print(std::cout);
    std::ofstream json(options.out);
    report.writeJson(json);
    std::cout << "\nfigures written to " << options.out << "\n";
    return 0;
}
