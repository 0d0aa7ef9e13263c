// Programs started by the tests, the benchmarks and the tools that play the real
// program: one way to start them, to wait for their end with a bound, to stop them as a
// desktop session does, and to read their CPU while they run.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace harness {

using Clock = std::chrono::steady_clock;

// Environment changes: a value sets the variable, nullopt removes it.
using EnvChanges = std::map<std::string, std::optional<std::string>>;

enum class Output { Shown, Hidden };

// How a program is started, written as a chain: Launch().env("LANG", "C").hideOutput().
struct Launch {
    EnvChanges changes;
    Output output = Output::Shown;  // standard output, and error output unless captured
    bool captureErrors = false;     // keep the error output for Ended::errorOutput
    std::vector<int> inherit;       // descriptors the program keeps, close-on-exec or not

    Launch& env(const std::string& name, std::optional<std::string> value) {
        changes[name] = std::move(value);
        return *this;
    }
    Launch& hideOutput() {
        output = Output::Hidden;
        return *this;
    }
    Launch& captureErrorOutput() {
        captureErrors = true;
        return *this;
    }
    Launch& keep(int fd) {
        inherit.push_back(fd);
        return *this;
    }
};

struct Ended {
    bool exited = false;      // ended by exit(), not by a signal
    int status = -1;          // exit status, or the signal that ended it
    std::string errorOutput;  // only with Launch::captureErrors
    double peakRssMiB = 0;
    double cpuSeconds = 0;    // user and system, its whole life

    bool succeeded() const { return exited && status == 0; }
    // The non-empty lines of errorOutput.
    std::vector<std::string> errorLines() const;
};

struct CpuUse {
    double seconds = 0;  // user and system, every thread
    long wakeups = 0;    // times a thread went to sleep of its own accord
};

class Process {
public:
    Process() = default;  // none: not running, nothing to wait for
    // argv[0] is looked up on PATH when it holds no slash. Standard input is /dev/null.
    explicit Process(const std::vector<std::string>& argv, const Launch& launch = {});
    ~Process();  // stops it if it still runs
    Process(Process&& other) noexcept;
    Process& operator=(Process&& other) noexcept;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return pid_; }
    Clock::time_point started() const { return started_; }  // just before the fork
    // Whether it has not been waited for yet; it may have ended meanwhile.
    bool running() const { return pid_ > 0 && !ended_; }

    // Waits for the end, at most `seconds`: a bound on a hang, never a pace. Nothing if it
    // still runs then. Once it has ended, every later call gives the same.
    std::optional<Ended> wait(double seconds);
    // Asks it to quit as a desktop session would (SIGTERM), and kills it if it has not
    // within `patience` seconds.
    Ended stop(double patience = 2);

    // What it has used so far, read from /proc while it runs.
    CpuUse cpu() const;
    // The peak resident memory of the program it runs now (VmHWM), in MiB, while it
    // runs: of the last image it exec'd, not of those before.
    double peakResidentMiB() const;

private:
    void release();

    pid_t pid_ = -1;
    int pidFd_ = -1;  // readable once the program has ended
    Clock::time_point started_;
    std::string errorFile_;
    std::optional<Ended> ended_;
};

double Seconds(Clock::duration duration);

// Whether `done` comes to hold within `seconds`, looked at every 50 ms: a bound on a
// hang, for what another process does in its own time.
bool Within(double seconds, const std::function<bool()>& done);
Clock::duration ToClock(double seconds);

}  // namespace harness
