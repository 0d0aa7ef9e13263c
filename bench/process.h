// Programs under measurement: started on a display, their CPU read from /proc while
// they run, and their peak resident memory taken from the kernel when they end.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

struct Spawned {
    pid_t pid = -1;
    Clock::time_point started;  // just before the exec
};

enum class Output { Shown, Hidden };

// argv[0] is looked up on PATH when it holds no slash.
Spawned Spawn(const std::vector<std::string>& argv, const std::string& display, Output output = Output::Shown);
// Waits for the program to end by itself; its exit status, or -1.
int Wait(pid_t pid);

struct CpuUse {
    double seconds = 0;  // user and system, every thread
    long wakeups = 0;    // times a thread went to sleep of its own accord
};
CpuUse CpuOf(pid_t pid);

struct Ended {
    double peakRssMiB = 0;
    double cpuSeconds = 0;
};
// Asks the program to quit as a desktop session would (SIGTERM), and kills it if it won't.
Ended Stop(pid_t pid);

double Seconds(Clock::duration duration);

}  // namespace bench
