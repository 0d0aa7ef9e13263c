/*
 * Keeps the program's name and the failure box's title, heading and callback in function-local
 * statics, built on first use, which the setters fill and the output functions read. A fatal
 * failure goes to stderr first, then to the box if a callback is set, and then ends the process.
 */
#include "platform/base/messages.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

std::string& programName() {
    static std::string name;
    return name;
}

struct FailureNotice {
    std::string title, heading;
    ShowAlert show = nullptr;
};

FailureNotice& failureNotice() {
    static FailureNotice notice;
    return notice;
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

void setFailureNotice(std::string title, std::string heading) {
    failureNotice().title = std::move(title);
    failureNotice().heading = std::move(heading);
}

void setAlertShower(ShowAlert show) { failureNotice().show = show; }

std::string failureText(std::string_view message) {
    const std::string& heading = failureNotice().heading;
    // With no heading set the message stands alone, without leading blank lines.
    return heading.empty() ? std::string(message) : heading + "\n\n" + std::string(message);
}

void failAndExit(std::string_view message) {
    printMessage(message);
    std::fflush(stderr);
    if (ShowAlert show = failureNotice().show) show(failureNotice().title, failureText(message));
    // Runs atexit handlers and static destructors, but destroys no caller's local objects.
    std::exit(1);
}

}  // namespace platform
