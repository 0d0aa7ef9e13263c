// Runs a program as a child with a changed environment and collects its exit and its
// error output: for the whole program in surroundings a test process cannot take on
// itself (another font configuration, no display).
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace reliability {

struct ChildEnd {
    bool exited = false;      // ended by exit(), not by a signal
    int status = -1;          // exit status, or the signal that ended it
    std::string errorOutput;  // what it wrote to stderr
    // The non-empty lines of errorOutput.
    std::vector<std::string> errorLines() const;
};

// Environment changes: a value sets the variable, nullopt removes it.
using EnvChanges = std::map<std::string, std::optional<std::string>>;

class Child {
public:
    Child(const std::vector<std::string>& argv, const EnvChanges& env);
    ~Child();  // kills it if it still runs
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    // Waits for the end, at most `seconds`; nothing if it still runs then.
    std::optional<ChildEnd> wait(double seconds);

private:
    pid_t pid_ = -1;
    std::string errorFile_;
};

}  // namespace reliability
