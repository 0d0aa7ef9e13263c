#include "platform/base/messages.h"

#include <cstdio>

namespace platform {

namespace {

std::string& programName() {
    static std::string name;
    return name;
}

}  // namespace

void setProgramName(std::string name) { programName() = std::move(name); }

void printMessage(std::string_view message) {
    // One write for the whole line, so that it is not torn by another process's output.
    std::string line = programName().empty() ? std::string() : programName() + ": ";
    line.append(message);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace platform
