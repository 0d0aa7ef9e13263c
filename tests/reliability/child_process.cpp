/*
 * Starts a program with fork and exec, its stderr going to a temporary file and its stdin and
 * stdout to /dev/null. The file, unlike a pipe, can't fill up and block a child while nobody
 * reads. wait() polls for the end and then reads the file; the destructor removes it.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace reliability {

std::vector<std::string> ChildEnd::errorLines() const {
    std::vector<std::string> lines;
    std::istringstream in(errorOutput);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

Child::Child(const std::vector<std::string>& argv, const EnvChanges& env) {
    char pattern[] = "/tmp/piyopoko-stderr-XXXXXX";
    const int errorFd = mkstemp(pattern);
    errorFile_ = pattern;
    pid_ = fork();
    if (pid_ != 0) {
        close(errorFd);
        return;
    }
    // Done after the fork, so the parent's own environment stays as it was.
    for (const auto& [name, value] : env)
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    dup2(errorFd, STDERR_FILENO);
    const int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, STDIN_FILENO);
    dup2(devNull, STDOUT_FILENO);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only if execvp fails; 127 is the shell's status for a command not found. _exit skips
    // the exit handlers and stdio buffers copied from the parent.
    _exit(127);
}

Child::~Child() {
    // wait() sets pid_ to -1 once the child is reaped, as its number may then belong to another
    // process.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    unlink(errorFile_.c_str());
}

// Polling only bounds the wait: a child that ends sooner is seen within milliseconds.
std::optional<ChildEnd> Child::wait(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        // pid_ is kept on a timeout, so the caller can wait again or leave the kill to the
        // destructor.
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
    ChildEnd end;
    end.exited = WIFEXITED(status);
    end.status = end.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    std::ifstream in(errorFile_);
    end.errorOutput.assign(std::istreambuf_iterator<char>(in), {});
    return end;
}

}  // namespace reliability
