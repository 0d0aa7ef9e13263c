/*
 * Starts child programs, waits for them with a bound, stops them and reads their CPU and memory
 * use from /proc. The constructor forks: the child sets up its environment and descriptors in
 * Become and execs, while the parent keeps the pid, a pidfd and the error file's name. Only wait()
 * reaps the child; it fills ended_, from which later calls answer, and stop() goes through it. The
 * error file must last until then, so release() comes after.
 */
#include "tests/harness/process.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

namespace harness {

namespace {

// Lists the /proc directory of each thread; empty once the process is gone, so sums over it come
// to zero.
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

// The label must open the line, so "voluntary_ctxt_switches:" does not match the "nonvoluntary"
// line. atol skips blanks and stops at the unit: "VmHWM:   2048 kB" gives 2048. No file or no such
// line gives 0.
long NumberAfter(const std::string& path, const std::string& label) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(label, 0) == 0) return std::atol(line.c_str() + label.size());
    return 0;
}

double SecondsOf(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

// In the child, between fork and exec.
[[noreturn]] void Become(const std::vector<std::string>& argv, const Launch& launch, int errorFd) {
    for (const auto& [name, value] : launch.changes)
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    const int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, STDIN_FILENO);
    if (launch.output == Output::Hidden) {
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
    }
    // Comes after the hiding above, so that captured error output wins over /dev/null.
    if (errorFd >= 0) dup2(errorFd, STDERR_FILENO);
    // Clears close-on-exec, which would otherwise close these descriptors at the exec.
    for (int fd : launch.inherit) fcntl(fd, F_SETFD, 0);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only if the exec failed. _exit skips the exit handlers and stdio buffers copied from
    // the parent; 127 is the shell's status for a command not found.
    _exit(127);
}

}  // namespace

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

bool Within(double seconds, const std::function<bool()>& done) {
    const Clock::time_point deadline = Clock::now() + ToClock(seconds);
    // Asked before the deadline is looked at, so `done` gets one try even with zero seconds.
    while (!done()) {
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

Clock::duration ToClock(double seconds) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

std::vector<std::string> Ended::errorLines() const {
    std::vector<std::string> lines;
    std::istringstream in(errorOutput);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

Process::Process(const std::vector<std::string>& argv, const Launch& launch) {
    int errorFd = -1;
    if (launch.captureErrors) {
        std::string pattern = (std::filesystem::temp_directory_path() / "piyopoko-stderr-XXXXXX").string();
        // Writes the chosen name over the X's in place, so the string must be writable.
        errorFd = mkostemp(pattern.data(), O_CLOEXEC);
        if (errorFd >= 0) errorFile_ = pattern;
    }
    started_ = Clock::now();
    pid_ = fork();
    if (pid_ == 0) Become(argv, launch, errorFd);
    if (errorFd >= 0) close(errorFd);
    // A descriptor that becomes readable when the program ends: waits need no polling.
    if (pid_ > 0) pidFd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
}

Process::~Process() {
    // stop() reads the error file, so it must run before release() unlinks it.
    if (running()) stop();
    release();
}

Process::Process(Process&& other) noexcept { *this = std::move(other); }

Process& Process::operator=(Process&& other) noexcept {
    if (this == &other) return *this;
    if (running()) stop();
    release();
    // Leaves the other object without a pid, so its destructor does not stop the program taken
    // over here.
    pid_ = std::exchange(other.pid_, -1);
    pidFd_ = std::exchange(other.pidFd_, -1);
    started_ = other.started_;
    errorFile_ = std::exchange(other.errorFile_, {});
    ended_ = std::exchange(other.ended_, std::nullopt);
    return *this;
}

void Process::release() {
    if (pidFd_ >= 0) close(pidFd_);
    pidFd_ = -1;
    if (!errorFile_.empty()) unlink(errorFile_.c_str());
    errorFile_.clear();
}

std::optional<Ended> Process::wait(double seconds) {
    // A reaped pid cannot be waited for again and may be reused, so the saved result answers.
    if (ended_ || pid_ <= 0) return ended_;
    const auto deadline = Clock::now() + ToClock(seconds);
    int status = 0;
    rusage usage{};
    while (wait4(pid_, &status, WNOHANG, &usage) != pid_) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return std::nullopt;
        if (pidFd_ >= 0) {
            pollfd ended{pidFd_, POLLIN, 0};
            // The cap keeps a long wait within poll's int; the loop polls again until the
            // deadline.
            poll(&ended, 1, static_cast<int>(std::min<long long>(left, 60'000)));
        } else {
            // A kernel without pidfd_open: look every few milliseconds, still only up to the bound.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    Ended end;
    end.exited = WIFEXITED(status);
    end.status = end.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    // Linux gives ru_maxrss in KiB: 51200 becomes 50 MiB.
    end.peakRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    end.cpuSeconds = SecondsOf(usage.ru_utime) + SecondsOf(usage.ru_stime);
    if (!errorFile_.empty()) {
        std::ifstream in(errorFile_);
        end.errorOutput.assign(std::istreambuf_iterator<char>(in), {});
    }
    ended_ = end;
    return ended_;
}

Ended Process::stop(double patience) {
    if (pid_ <= 0) return Ended{};  // never started: kill(-1) would reach every process
    if (running()) kill(pid_, SIGTERM);
    if (const std::optional<Ended> end = wait(patience)) return *end;
    kill(pid_, SIGKILL);
    // SIGKILL cannot be caught, so this waits only for the kernel to finish; failing that, the
    // result is a default Ended with status -1.
    return wait(60).value_or(Ended{});
}

// schedstat's first field is the time on a CPU in nanoseconds, finer than stat's ticks.
CpuUse Process::cpu() const {
    CpuUse use;
    for (const std::string& task : Tasks(pid_)) {
        std::ifstream schedstat(task + "/schedstat");
        long long nanoseconds = 0;
        schedstat >> nanoseconds;
        use.seconds += static_cast<double>(nanoseconds) * 1e-9;
        use.wakeups += NumberAfter(task + "/status", "voluntary_ctxt_switches:");
    }
    return use;
}

double Process::peakResidentMiB() const {
    return static_cast<double>(NumberAfter("/proc/" + std::to_string(pid_) + "/status", "VmHWM:")) / 1024.0;
}

}  // namespace harness
