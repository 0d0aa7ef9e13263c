// One program of a window class per display: a lock file in the user's runtime folder,
// held for as long as the program runs. Per display, so that programs on two displays
// of one user (a second seat, or the tests' private servers) do not see each other.
#pragma once

#include <optional>
#include <string>

namespace platform {

class InstanceLock {
public:
    explicit InstanceLock(int fd) : fd_(fd) {}
    InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    InstanceLock& operator=(InstanceLock&&) = delete;
    ~InstanceLock();

private:
    int fd_;
};

enum class LockResult { Taken, HeldByAnother, CannotTell };

struct LockAttempt {
    LockResult result;
    std::optional<InstanceLock> lock;  // while Taken
};

// The lock's file for `id` on `display` in `folder`; empty where there is no sound place
// for one (no folder, or a folder that is not absolute).
std::string instanceLockPath(const std::string& folder, const std::string& id, const std::string& display);

// The lock's file for `id` on the display this program's windows would go to, in
// $XDG_RUNTIME_DIR; empty where either is unknown.
std::string desktopInstanceLockPath(const std::string& id);

// Takes the lock at `path` without waiting.
LockAttempt lockInstance(const std::string& path);

}  // namespace platform
