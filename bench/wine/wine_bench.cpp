#include "bench/wine/wine_bench.h"

#include <iostream>

#include "bench/board_checks.h"
#include "bench/side_by_side.h"
#include "bench/startup.h"
#include "bench/wine/wine_drag.h"
#include "bench/wine/wine_session.h"

namespace bench {

namespace {

constexpr int kDpis[] = {96, 192};
// Where the floor sits while it idles beside the game, in board pixels: below it, on screen at 192 dpi too.
constexpr const char* kIdleFloorPlace[] = {"233", "430"};

std::string AtDpi(const std::string& label, int scale) { return label + ", " + std::to_string(96 * scale) + " dpi"; }

void Progress(const std::string& what) { std::cerr << "bench: wine: " << what << "\n"; }

// The game and the floor at the session's density; both draw the same board, so the
// same check of their pictures serves both.
struct Pair {
    Program game, floor;
};
Pair ProgramsIn(const WineSession& session, const std::vector<std::string>& floorArguments = {}) {
    const int scale = session.dpi() / 96;
    return {Program{"game", session.command(PIYOPOKO_EXE), GameBoardCheck(scale), scale},
            Program{"floor", session.command(WIN32_FLOOR_EXE, floorArguments), GameBoardCheck(scale), scale}};
}

double Ms(const StartupRun& run) { return run.firstPaintMs < 0 ? NAN : run.firstPaintMs; }

// Run by run, the game then the floor; one start of each first, unmeasured, so that the
// first measured starts find the files in the page cache as the later ones do.
void StartupAndMemory(XDisplay& x, const WineSession& session, const WineOptions& options, Report& report) {
    const Pair programs = ProgramsIn(session);
    const int scale = programs.game.scale;
    Progress("start-up and memory at " + std::to_string(session.dpi()) + " dpi, " + std::to_string(options.runs) +
             " runs each");
    MeasureStartup(x, programs.game);
    MeasureStartup(x, programs.floor);
    SideBySide startup, memory;
    for (int run = 0; run < options.runs; ++run) {
        const StartupRun g = MeasureStartup(x, programs.game), f = MeasureStartup(x, programs.floor);
        startup.add(Ms(g), Ms(f));
        memory.add(g.vmHwmMiB, f.vmHwmMiB);
    }
    const double startupRatio = startup.report(report, "wine_startup_ms", "Wine: start-up to the whole board", "ms", scale, AtDpi);
    const double memoryRatio = memory.report(report, "wine_peak_rss_mib", "Wine: peak resident memory (VmHWM)", "MiB", scale, AtDpi);
    report.add(Budget{AtDpi("Wine: start-up, game / floor (median ratio)", scale), startupRatio, 1.3});
    report.add(Budget{AtDpi("Wine: peak memory, game / floor (median ratio)", scale), memoryRatio, 1.3});
}

// Drag by drag, the game then the floor, each a fresh start.
void Drag(XDisplay& x, const WineSession& session, const WineOptions& options, Report& report) {
    const Pair programs = ProgramsIn(session);
    const int scale = programs.game.scale;
    Progress("drag at " + std::to_string(session.dpi()) + " dpi, " + std::to_string(options.dragRounds) + " drags of " +
             std::to_string(options.moves) + " moves each");
    SideBySide drag;
    for (int round = 0; round < options.dragRounds; ++round) {
        const std::optional<double> g = CpuMicrosPerMove(x, programs.game, options.moves);
        const std::optional<double> f = CpuMicrosPerMove(x, programs.floor, options.moves);
        if (!g || !f) Progress("a drag's board never came up, or a move of it showed nothing: left out");
        drag.add(g.value_or(NAN), f.value_or(NAN));
    }
    const double ratio = drag.report(report, "wine_drag_cpu_us_per_move", "Wine: drag CPU per move", "us", scale, AtDpi);
    report.add(Budget{AtDpi("Wine: drag CPU per move, game / floor (median ratio)", scale), ratio, 1.3});
}

// Three samples, each the game and the floor side by side; the budget is on the median ratio.
void Idle(XDisplay& x, const WineSession& session, const WineOptions& options, Report& report) {
    constexpr int kSamples = 3;
    const Pair programs = ProgramsIn(session, {kIdleFloorPlace[0], kIdleFloorPlace[1]});
    const int scale = programs.game.scale;
    Progress("idle at " + std::to_string(session.dpi()) + " dpi, " + std::to_string(kSamples) + " times " +
             std::to_string(options.idleSeconds) + " s");
    SideBySide cpu, wakeups;
    for (int sample = 0; sample < kSamples; ++sample) {
        const std::vector<IdleRun> runs = MeasureIdle(x, {programs.game, programs.floor}, options.idleSeconds);
        cpu.add(runs[0].cpuSecondsPerHour, runs[1].cpuSecondsPerHour);
        wakeups.add(runs[0].wakeupsPerSecond, runs[1].wakeupsPerSecond);
    }
    const double ratio = cpu.report(report, "wine_idle_cpu_s_per_hour", "Wine: idle CPU per hour", "s", scale, AtDpi);
    wakeups.report(report, "wine_idle_wakeups_per_s", "Wine: idle wake-ups per second", "1/s", scale, AtDpi);
    report.add(Budget{AtDpi("Wine: idle CPU, game / floor (median ratio of three)", scale), ratio, 1.2});
}

}  // namespace

void MeasureWine(XDisplay& x, const WineOptions& options, Report& report) {
    x.setXftDpi(0);  // Wine takes its density from the prefix alone
    const auto wanted = [&](const char* part) { return options.part.empty() || options.part == part; };
    for (int dpi : kDpis) {
        const WineSession session(x, dpi);
        if (!session.ok()) {
            report.note("Wine: no session at " + std::to_string(dpi) + " dpi; nothing measured there");
            continue;
        }
        if (wanted("startup")) StartupAndMemory(x, session, options, report);
        if (wanted("drag")) Drag(x, session, options, report);
        if (wanted("idle")) Idle(x, session, options, report);
    }
}

}  // namespace bench
