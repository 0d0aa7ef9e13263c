/*
 * Spawn forks and execs a program, and the pid it returns is what the other calls work on. CpuOf
 * sums the counters of the program's threads from /proc while it lives; they run from each
 * thread's start, so an interval is the difference of two calls. Wait or Stop then reaps the
 * child, after which the pid is no longer valid and must not be used again.
 */
#include "process.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

namespace bench {

namespace {

// Lists one directory per live thread. The dot test drops "." and "..". A process that is gone
// gives an empty list, and so zero figures in CpuOf.
std::vector<std::string> Tasks(pid_t pid) {
    std::vector<std::string> tasks;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* listing = opendir(dir.c_str())) {
        while (const dirent* entry = readdir(listing))
            if (entry->d_name[0] != '.') tasks.push_back(dir + "/" + entry->d_name);
        closedir(listing);
    }
    return tasks;
}

// Searching backwards from position 0 matches only at the start of a line, so
// "voluntary_ctxt_switches:" does not pick up the "nonvoluntary_ctxt_switches:" line. A missing
// file or label gives 0.
long NumberAfter(const std::string& path, const std::string& label) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(label, 0) == 0) return std::atol(line.c_str() + label.size());
    return 0;
}

}  // namespace

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

Spawned Spawn(const std::vector<std::string>& argv, const std::string& display, Output output) {
    Spawned spawned;
    spawned.started = Clock::now();
    spawned.pid = fork();
    if (spawned.pid == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        if (output == Output::Hidden) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        std::vector<char*> args;
        for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        // execvp finds the end of the arguments by this null pointer.
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only if the exec failed. _exit skips the exit handlers and stdio buffers copied
        // from the parent; Wait then returns 127.
        _exit(127);
    }
    return spawned;
}

int Wait(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// schedstat's first field is the time on a CPU in nanoseconds, finer than stat's ticks.
CpuUse CpuOf(pid_t pid) {
    CpuUse use;
    for (const std::string& task : Tasks(pid)) {
        std::ifstream schedstat(task + "/schedstat");
        // Stays 0 if the thread ended after it was listed and its file no longer opens.
        long long nanoseconds = 0;
        schedstat >> nanoseconds;
        use.seconds += static_cast<double>(nanoseconds) * 1e-9;
        use.wakeups += NumberAfter(task + "/status", "voluntary_ctxt_switches:");
    }
    return use;
}

Ended Stop(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    bool gone = false;
    // Up to 200 polls 10 ms apart, so about two seconds to quit in. wait4 returns 0 while the
    // child still runs, and fills in the usage once it has reaped it.
    for (int i = 0; i < 200 && !gone; ++i) {
        gone = wait4(pid, &status, WNOHANG, &usage) == pid;
        if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!gone) {
        kill(pid, SIGKILL);
        // Can block, because SIGKILL cannot be caught or ignored.
        wait4(pid, &status, 0, &usage);
    }
    Ended ended;
    // Linux gives ru_maxrss in KiB: 51200 becomes 50 MiB.
    ended.peakRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    ended.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    return ended;
}

}  // namespace bench
