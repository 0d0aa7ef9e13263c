// The whole program against the bare SDL floor: start-up, peak memory, idle CPU, the
// cost of a drag, the success sequence and the size of the binary. Start-up, memory and
// the drag are measured at scale 1 and at scale 2, on a screen at 200 % (Xft.dpi 192),
// each beside the floor at the same scale and with the same budgets. Prints a table and
// writes the same figures as JSON; `make bench` runs it.
//
//   bench_piyopoko [--out FILE] [--runs N] [--idle-seconds S] [--quick] [--only PART]
//     PART: size, startup, idle, drag or instructions, for looking at one figure;
//     wine for the Windows program against the Win32 floor under Wine instead (not run
//     otherwise: it needs the Windows build), or wine-startup, wine-drag, wine-idle
//   bench_piyopoko --check-drag-instructions MOVES    the instruction budget, for `make test`
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iostream>

#include "bench/floor/floor_board.h"
#include "bench/benchmarks.h"
#include "bench/board_checks.h"
#include "bench/callgrind.h"
#include "game/board.h"
#include "bench/report.h"
#include "bench/side_by_side.h"
#include "bench/startup.h"
#include "bench/subjects.h"
#include "bench/wine/wine_bench.h"

namespace bench {
namespace {

struct Options {
    std::string out = "bench-results.json";
    int runs = 15;  // start-ups of each program
    double idleSeconds = 60;
    int repetitions = 7;  // of each Google Benchmark
    double minSeconds = 0.3;
    int callgrindMoves = 2000;
    std::string only;  // empty: every part
};

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool more = i + 1 < argc;
        if (arg == "--out" && more) options.out = argv[++i];
        else if (arg == "--runs" && more) options.runs = std::atoi(argv[++i]);
        else if (arg == "--idle-seconds" && more) options.idleSeconds = std::atof(argv[++i]);
        else if (arg == "--quick") options = {options.out, 3, 5, 2, 0.05, 300, options.only};
        else if (arg == "--only" && more) options.only = argv[++i];
        else std::cerr << "ignoring " << arg << "\n";
    }
    return options;
}

void Progress(const std::string& what) { std::cerr << "bench: " << what << "\n"; }

// The scales measured side by side. Scale 2 needs a screen on which the game's three
// windows fit twice as large, or the game would settle for 1.
constexpr int kScales[] = {1, 2};
constexpr int kScreenWidth = 1920, kScreenHeight = 1200;

// The display as a desktop at scale S has it: Xft.dpi at 96 S, and none at all at 1, as
// on a desktop never scaled. The pointer rests over the middle of the board as the game
// and the floor put it at S: from anywhere else it would cross into the board when the
// game grabs it on a press, and SDL reports that crossing as a move of the real pointer
// among the measured ones, carrying the tile off.
void SetDisplayScale(XDisplay& x, int scale) {
    x.setXftDpi(scale == 1 ? 0 : 96 * scale);
    const floor_sdl::FloorBoard::Options board;
    x.movePointer((board.left + game::kClientWidth / 2) * scale, (board.top + game::kClientHeight / 2) * scale);
}

// Google Benchmark's JSON of every repetition of a part, beside the figures' own file.
std::string GoogleJson(const Options& options, const std::string& part) {
    std::filesystem::path path(options.out);
    return path.replace_filename(path.stem().string() + "-" + part + "-repetitions.json").string();
}

Summary SummaryOf(const Summaries& runs, const std::string& name) {
    const auto found = runs.find(name);
    return found != runs.end() ? found->second : Summary{StatOf({}), StatOf({}), {}};
}

Stat CounterOf(const Summary& summary, const std::string& counter) {
    const auto found = summary.counters.find(counter);
    return found != summary.counters.end() ? found->second : StatOf({});
}

// A figure of the game, the floor and the ratio of their medians; returns that ratio.
double GameAndFloor(Report& report, const std::string& key, const std::string& label, const std::string& unit, int scale,
                    Stat game, Stat floor) {
    const double ratio = Ratio(game.median, floor.median);
    report.add(Figure{AtScale(key + ".game", scale), LabelAt(label + ", game", scale), unit, game});
    report.add(Figure{AtScale(key + ".floor", scale), LabelAt(label + ", floor", scale), unit, floor});
    report.add(Figure{AtScale(key + ".ratio", scale), LabelAt(label + ", game / floor", scale), "x", Single(ratio)});
    return ratio;
}

void StartupAndMemory(XDisplay& x, const Options& options, Report& report) {
    Progress("start-up and memory, game and floor at each scale, " + std::to_string(options.runs) +
             " runs each in a random order");
    StartupPlan plan{{}, options.runs, [&x](int scale) { SetDisplayScale(x, scale); }, GoogleJson(options, "startup")};
    for (int scale : kScales) {
        plan.programs.push_back({"game", {PIYOPOKO_BINARY}, GameBoardCheck(scale), scale});
        plan.programs.push_back({"floor", {FLOOR_BINARY, "--scale", std::to_string(scale)}, FloorBoardCheck(scale), scale});
    }
    const Summaries runs = RunStartups(x, plan);
    for (int scale : kScales) {
        const std::string at = "@" + std::to_string(scale);
        const Summary game = SummaryOf(runs, "startup/game" + at), floor = SummaryOf(runs, "startup/floor" + at);
        const double startupRatio =
            GameAndFloor(report, "startup_ms", "start-up to the whole board", "ms", scale, game.real, floor.real);
        const double memoryRatio = GameAndFloor(report, "peak_rss_mib", "peak resident memory", "MiB", scale,
                                                CounterOf(game, "peak_rss_mib"), CounterOf(floor, "peak_rss_mib"));
        report.add(Budget{LabelAt("start-up, game / floor (median / median)", scale), startupRatio, 1.3});
        report.add(Budget{LabelAt("peak memory, game / floor (median / median)", scale), memoryRatio, 1.3});
    }
}

// At scale 1 only: the timers' work does not grow with the scale but their repaints do,
// and the drag already weighs those. One sample is noisy: the budget is on the median
// ratio of three, each game and floor side by side.
void Idle(XDisplay& x, const Options& options, Report& report) {
    constexpr int kSamples = 3;
    Progress("idle CPU, game and floor side by side, " + std::to_string(kSamples) + " times " +
             std::to_string(options.idleSeconds) + " s");
    SetDisplayScale(x, 1);
    const std::vector<Program> programs = {{"game", {PIYOPOKO_BINARY}, {}}, {"floor", {FLOOR_BINARY, "740", "107"}, {}}};
    std::vector<std::vector<double>> cpu(programs.size()), wakeups(programs.size());
    std::vector<double> ratios;
    for (int sample = 0; sample < kSamples; ++sample) {
        const std::vector<IdleRun> runs = MeasureIdle(x, programs, options.idleSeconds);
        for (std::size_t i = 0; i < programs.size(); ++i) {
            cpu[i].push_back(runs[i].cpuSecondsPerHour);
            wakeups[i].push_back(runs[i].wakeupsPerSecond);
        }
        ratios.push_back(Ratio(runs[0].cpuSecondsPerHour, runs[1].cpuSecondsPerHour));
    }
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const std::string& who = programs[i].name;
        report.add(Figure{"idle_cpu_s_per_hour." + who, "idle CPU per hour, " + who, "s", StatOf(cpu[i])});
        report.add(Figure{"idle_wakeups_per_s." + who, "idle wake-ups per second, " + who, "1/s", StatOf(wakeups[i])});
    }
    report.add(Figure{"idle_cpu_ratio", "idle CPU, game / floor", "", StatOf(ratios)});
    report.add(Budget{"idle CPU, game / floor (median ratio of three)", StatOf(ratios).median, 1.2});
}

Stat Scaled(Stat stat, double factor) { return {stat.median * factor, stat.min * factor, stat.max * factor, stat.count}; }

void DragAndSuccess(XDisplay& x, const Options& options, Report& report) {
    Progress("drag and success sequence under Google Benchmark, repetitions in a random order");
    const std::vector<std::string> successSubjects = {"game_headless", "game_x11"};
    const Summaries runs =
        RunDragAndSuccess({SubjectNames(), successSubjects, options.repetitions, options.minSeconds,
                           [&x](const std::string& subject) { SetDisplayScale(x, ScaleOf(subject)); },
                           GoogleJson(options, "drag")});
    for (const std::string& subject : SubjectNames()) {
        const Summary drag = SummaryOf(runs, "drag/" + subject);
        report.add(Figure{"drag_cpu_us_per_move." + subject, "drag CPU per move, " + subject, "us", drag.cpu});
        report.add(Figure{"drag_pixels_per_move." + subject, "drag pixels presented per move, " + subject, "px",
                          CounterOf(drag, "pixels_per_move")});
    }
    for (int scale : kScales) {
        const Summary game = SummaryOf(runs, "drag/" + AtScale("game_x11", scale));
        const Summary floor = SummaryOf(runs, "drag/" + AtScale("floor_x11", scale));
        const double ratio = Ratio(game.cpu.median, floor.cpu.median);
        report.add(Figure{AtScale("drag_cpu_ratio.x11", scale), LabelAt("drag CPU per move, game / floor, X11", scale),
                          "x", Single(ratio)});
        report.add(Budget{LabelAt("drag CPU per move, game / floor (X11, median / median)", scale), ratio, 1.3});
        // The tile's old and new rectangles, each 33 x 33 board pixels of scale x scale.
        const int twoTiles = 2 * (33 * scale) * (33 * scale);
        report.add(Budget{LabelAt("drag pixels per move, game (two tiles: " + std::to_string(twoTiles) + ")", scale),
                          CounterOf(game, "pixels_per_move").max, static_cast<double>(twoTiles)});
        report.add(Budget{LabelAt("drag areas outside the two tile rectangles", scale), CounterOf(game, "stray_areas").max, 0});
    }
    for (const std::string& subject : successSubjects)
        report.add(Figure{"success_cpu_ms." + subject, "success sequence CPU, " + subject, "ms",
                          Scaled(SummaryOf(runs, "success/" + subject).cpu, 1e-3)});
}

void Instructions(XDisplay& x, const Options& options, Report& report) {
    Progress("drag instructions under callgrind");
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (int scale : kScales) {
        SetDisplayScale(x, scale);
        double perMove[3];
        const std::string subjects[] = {AtScale("game_headless", scale), AtScale("game_x11", scale),
                                        AtScale("floor_x11", scale)};
        for (int i = 0; i < 3; ++i) {
            perMove[i] = InstructionsPerMove(self, subjects[i], options.callgrindMoves).value_or(NAN);
            report.add(Figure{"drag_instructions_per_move." + subjects[i], "drag instructions per move, " + subjects[i],
                              "instr", Single(perMove[i])});
        }
        report.add(Budget{LabelAt("drag instructions per move, game / floor (X11)", scale), Ratio(perMove[1], perMove[2]),
                          kDragInstructionBudget});
    }
}

// The Windows program's part, with the same counts where they mean the same.
WineOptions WineOptionsOf(const Options& options) {
    const bool quick = options.repetitions < Options{}.repetitions;
    const std::string part = options.only.starts_with("wine-") ? options.only.substr(5) : "";
    return {options.runs, quick ? 2 : 5, quick ? 100 : 300, options.idleSeconds, part};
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
    XDisplay x({kScreenWidth, kScreenHeight});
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
    const auto wanted = [&](const char* part) { return options.only.empty() || options.only == part; };
    if (options.only.starts_with("wine")) MeasureWine(x, WineOptionsOf(options), report);
    if (wanted("size")) Size(report);
    if (wanted("startup")) StartupAndMemory(x, options, report);
    if (wanted("idle")) Idle(x, options, report);
    if (wanted("drag")) DragAndSuccess(x, options, report);
    if (wanted("instructions")) Instructions(x, options, report);
    report.print(std::cout);
    std::ofstream json(options.out);
    report.writeJson(json);
    std::cout << "\nfigures written to " << options.out << "\n";
    return 0;
}
