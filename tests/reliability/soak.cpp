// A day in the life of the program, headless and with a stepped clock, so that it takes
// minutes: bursts of random play, scripted solves and long idle stretches of timer
// ticks. Resident memory and open file descriptors are sampled once the program has
// warmed up and again at the end; any growth fails the run.
//
//     soak [hours of game time, default 24]
#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tests/harness/headless_program.h"
#include "tests/harness/input_script.h"
#include "tests/harness/invariants.h"
#include "tests/harness/scripted_player.h"

namespace {

using harness::HeadlessProgram;

constexpr platform::Millis kHour = 3'600'000;
// Caches (fonts, pictures) fill in the first minutes; growth is measured after this.
constexpr platform::Millis kWarmUp = kHour;
// Allocator noise, not a leak: a leak over a day of play is far larger.
constexpr long kRssSlackKiB = 512;

struct Sample {
    long rssKiB = 0;
    int fds = 0;
};

Sample Measure() {
    Sample sample;
    std::ifstream statm("/proc/self/statm");
    long sizePages = 0, residentPages = 0;
    statm >> sizePages >> residentPages;
    sample.rssKiB = residentPages * (sysconf(_SC_PAGESIZE) / 1024);
    if (DIR* dir = opendir("/proc/self/fd")) {
        while (const dirent* entry = readdir(dir)) sample.fds += entry->d_name[0] != '.';
        closedir(dir);
        --sample.fds;  // the directory's own descriptor
    }
    return sample;
}

class Soak {
public:
    explicit Soak(platform::Millis length) : length_(length) {}

    int run() {
        Sample start;
        bool warm = false;
        while (program_.now() < length_ && failure_.empty()) {
            playABurst();
            idle();
            if (!warm && program_.now() >= kWarmUp) {
                start = Measure();
                warm = true;
                report("warm", start);
            }
        }
        const Sample end = Measure();
        report("end", end);
        std::printf("soak: %llu actions, %d problems solved by the scripted player, %lld ticks\n",
                    static_cast<unsigned long long>(actions_), solved_, static_cast<long long>(program_.now() / 500));
        if (!failure_.empty()) return fail(failure_);
        if (end.fds != start.fds) return fail("open file descriptors went from " + std::to_string(start.fds) + " to " + std::to_string(end.fds));
        if (end.rssKiB > start.rssKiB + kRssSlackKiB)
            return fail("resident memory grew from " + std::to_string(start.rssKiB) + " KiB to " + std::to_string(end.rssKiB) + " KiB");
        std::printf("soak: no growth\n");
        return 0;
    }

private:
    // A child at play: a few hundred random actions, then the problem solved.
    void playABurst() {
        std::vector<std::uint8_t> bytes(random_() % 4000);
        for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random_());
        harness::ByteStream script(bytes);
        while (!script.empty() && failure_.empty()) {
            harness::PlayOneAction(script, program_, harness::MainWindow::StaysOpen);
            ++actions_;
            failure_ = harness::BrokenInvariant(program_);
        }
        if (!failure_.empty()) return;
        failure_ = harness::SolveCurrentProblem(program_);
        solved_ += failure_.empty();
    }

    // The child wanders off: up to ten minutes of ticks with nobody at the mouse.
    void idle() { program_.advance(random_() % (kHour / 6)); }

    void report(const char* when, const Sample& sample) const {
        std::printf("soak: %-4s at %5.2f h of game time: resident %ld KiB, %d open file descriptors\n", when,
                    static_cast<double>(program_.now()) / kHour, sample.rssKiB, sample.fds);
    }

    static int fail(const std::string& why) {
        std::fprintf(stderr, "soak failed: %s\n", why.c_str());
        return 1;
    }

    platform::Millis length_;
    std::mt19937 random_{20240607};
    HeadlessProgram program_;
    std::uint64_t actions_ = 0;
    int solved_ = 0;
    std::string failure_;
};

}  // namespace

int main(int argc, char** argv) {
    const double hours = argc > 1 ? std::atof(argv[1]) : 24;
    if (hours * kHour <= kWarmUp) {
        std::fprintf(stderr, "usage: soak [hours of game time, more than 1; default 24]\n");
        return 2;
    }
    return Soak(static_cast<platform::Millis>(hours * kHour)).run();
}
