#include "platform/backends/sdl/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform {

namespace {

// A display's name comes from the environment, and the id from the program: neither may
// reach another folder or make a name the shell or a later reader could misread.
std::string fileNamePart(const std::string& text) {
    std::string part;
    for (char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '-' || c == '_' || c == ':';
        part += plain ? c : '_';
    }
    return part;
}

}  // namespace

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) close(fd_);
}

std::string instanceLockPath(const std::string& folder, const std::string& id, const std::string& display) {
    if (folder.empty() || folder.front() != '/' || id.empty() || display.empty()) return {};
    return folder + "/" + fileNamePart(id) + "@" + fileNamePart(display) + ".lock";
}

std::string desktopInstanceLockPath(const std::string& id) {
    const auto variable = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    // SDL takes X first where there is one.
    const std::string x = variable("DISPLAY");
    return instanceLockPath(variable("XDG_RUNTIME_DIR"), id, x.empty() ? variable("WAYLAND_DISPLAY") : x);
}

LockAttempt lockInstance(const std::string& path) {
    if (path.empty()) return {LockResult::CannotTell, std::nullopt};
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return {LockResult::CannotTell, std::nullopt};
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return {LockResult::Taken, InstanceLock(fd)};
    const bool held = errno == EWOULDBLOCK;
    close(fd);
    return {held ? LockResult::HeldByAnother : LockResult::CannotTell, std::nullopt};
}

}  // namespace platform
