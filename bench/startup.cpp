/*
 * MeasureStartup watches one program's window, keeping a timed hash of every successful read, and
 * looks back for the first paint once the final picture is known, since only then is it clear what
 * to look for. MeasureIdle runs several programs at once and takes the difference of their CPU
 * counters across a sleep. Both start their programs on the given display through DISPLAY and stop
 * them before returning.
 */
#include "bench/startup.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "game/board.h"
#include "tests/harness/process.h"

namespace bench {

namespace {

using harness::Clock;
using harness::Process;
using std::chrono::milliseconds;

// Also the finest step in which a first paint can be told apart.
constexpr auto kPoll = milliseconds(1);
constexpr auto kWatchAfterShown = milliseconds(1000);  // past the first tick
// Counted from the program's start, not from its window: one first readable at 7.5 s is watched
// for only half a second more.
constexpr auto kGiveUp = milliseconds(8000);

double Ms(Clock::duration duration) { return harness::Seconds(duration) * 1000; }

// A hash in place of the pixels keeps a second or more of millisecond reads small.
struct Sample {
    double ms;
    std::uint64_t hash;
};

// Polls the window's pixels from exec until a second after they could first be read.
std::vector<Sample> Watch(XDisplay& x, const Process& program, int width, int height, unsigned long& window) {
    std::vector<Sample> samples;
    std::optional<Clock::time_point> shown;
    while (Clock::now() - program.started() < kGiveUp) {
        // Taken before the read, so that the time spent fetching pixels is not added to the
        // sample.
        const auto now = Clock::now();
        if (!window) {
            window = x.findWindow(program.pid(), width, height);
        } else if (const auto hash = x.hash(window, width, height)) {
            // A read that fails leaves no sample and does not start the one-second watch.
            samples.push_back({Ms(now - program.started()), *hash});
            if (!shown) shown = now;
            if (now - *shown > kWatchAfterShown) break;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return samples;
}

}  // namespace

StartupRun MeasureStartup(XDisplay& x, const Program& program) {
    Process running(program.argv, harness::Launch().env("DISPLAY", x.name()));
    const int width = game::kClientWidth * program.scale, height = game::kClientHeight * program.scale;
    unsigned long window = 0;
    const std::vector<Sample> samples = Watch(x, running, width, height, window);
    StartupRun run;
    const std::optional<Grab> last = window ? x.grab(window, width, height) : std::nullopt;
    // If the final picture is not the whole board, the first paint stays -1.
    if (last && program.complete(*last)) {
        const std::uint64_t whole = HashOf(*last);
        // Relies on x.hash and HashOf agreeing on equal pixels. With A at 40 ms, B at 55 and 56
        // ms, and B at the end, the result is 55.
        const auto first = std::find_if(samples.begin(), samples.end(), [&](const Sample& s) { return s.hash == whole; });
        if (first != samples.end()) run.firstPaintMs = first->ms;
    }
    // Must come before stop, while the process still exists.
    run.vmHwmMiB = running.peakResidentMiB();
    run.peakRssMiB = running.stop().peakRssMiB;
    return run;
}

std::vector<IdleRun> MeasureIdle(XDisplay& x, const std::vector<Program>& programs, double seconds) {
    std::vector<Process> running;
    for (const Program& program : programs)
        running.emplace_back(program.argv, harness::Launch().env("DISPLAY", x.name()));
    std::this_thread::sleep_for(std::chrono::seconds(3));  // up, shown, a few ticks in
    // Same order as `running`, so index i is one program in both.
    std::vector<harness::CpuUse> before;
    for (const Process& program : running) before.push_back(program.cpu());
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    std::vector<IdleRun> runs;
    for (std::size_t i = 0; i < running.size(); ++i) {
        const harness::CpuUse after = running[i].cpu();
        // `seconds` must be above zero. Over 10 s, 0.05 s of CPU makes 18 s per hour, and 30
        // wakeups make 3 per second.
        runs.push_back({(after.seconds - before[i].seconds) / seconds * 3600,
                        static_cast<double>(after.wakeups - before[i].wakeups) / seconds});
    }
    // Only after every reading, so that no program's shutdown falls within another's interval.
    for (Process& program : running) program.stop();
    return runs;
}

}  // namespace bench
