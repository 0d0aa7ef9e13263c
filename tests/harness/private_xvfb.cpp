#include "tests/harness/private_xvfb.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <utility>

namespace harness {

namespace {

using Deadline = Clock::time_point;

Deadline After(double seconds) { return Clock::now() + ToClock(seconds); }

// Waits until `fd` has something to read or the deadline passes.
bool Readable(int fd, Deadline deadline) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(left)) > 0) return true;
    }
}

// The line Xvfb writes to its -displayfd once it accepts connections; empty if it ended
// or the deadline passed first.
std::string DisplayNumber(int fd, Deadline deadline) {
    std::string number;
    char c = 0;
    while (Readable(fd, deadline) && read(fd, &c, 1) == 1) {
        if (c == '\n') return number;
        number += c;
    }
    return {};
}

Process StartXvfb(ScreenSize screen, int displayFd) {
    const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height) + "x24";
    return Process(
        {"Xvfb", "-displayfd", std::to_string(displayFd), "-screen", "0", size, "-nolisten", "tcp", "-noreset"},
        Launch().hideOutput().captureErrorOutput().keep(displayFd));
}

bool HasWindowManager(Display* display, Atom check) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType,
                                          &type, &format, &count, &after, &data) == Success &&
                       count == 1;
    if (data) XFree(data);
    return found;
}

// Waits until the window manager names itself on the root window; events of the root's
// properties are selected already, so a name given after the first look is heard of.
bool Named(Display* display, Atom check, Deadline deadline) {
    bool named = HasWindowManager(display, check);
    while (!named && Readable(ConnectionNumber(display), deadline)) {
        XEvent event;
        while (XPending(display) > 0) XNextEvent(display, &event);
        named = HasWindowManager(display, check);
    }
    return named;
}

// Maps a window of its own until the window manager frames it, asking again each half
// second it goes unanswered.
bool FramesAWindow(Display* display, Deadline deadline) {
    const Window root = DefaultRootWindow(display);
    const Window probe = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display, probe, StructureNotifyMask);
    bool framed = false;
    while (!framed && Clock::now() < deadline) {
        XMapWindow(display, probe);
        XFlush(display);
        const Deadline again = std::min(deadline, After(0.5));
        while (!framed && (XPending(display) > 0 || Readable(ConnectionNumber(display), again))) {
            XEvent event;
            XNextEvent(display, &event);
            framed = event.type == ReparentNotify && event.xreparent.window == probe && event.xreparent.parent != root;
        }
        if (!framed) XUnmapWindow(display, probe);
    }
    XDestroyWindow(display, probe);
    XSync(display, False);
    return framed;
}

std::string LockPath(const std::string& display) { return "/tmp/.X" + display.substr(1) + "-lock"; }
std::string SocketPath(const std::string& display) { return "/tmp/.X11-unix/X" + display.substr(1); }

// Whether a lock file is there naming a process that has ended.
bool StaleLock(const std::string& path) {
    long owner = 0;
    return std::ifstream(path) >> owner && owner > 0 && kill(static_cast<pid_t>(owner), 0) != 0 && errno == ESRCH;
}

// Whether a socket file is there with no one listening on it.
bool AbandonedSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool refused = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
                         errno == ECONNREFUSED;
    close(fd);
    return refused;
}

}  // namespace

bool LeftBehind(const std::string& display) {
    return StaleLock(LockPath(display)) || AbandonedSocket(SocketPath(display));
}

PrivateXvfb::PrivateXvfb(ScreenSize screen, double patience) {
    int fds[2] = {-1, -1};
    if (pipe2(fds, O_CLOEXEC) != 0) {
        failure_ = "no pipe for Xvfb's display number";
        return;
    }
    server_ = StartXvfb(screen, fds[1]);
    close(fds[1]);  // ours: the pipe then ends when Xvfb does
    const std::string number = DisplayNumber(fds[0], After(patience));
    close(fds[0]);
    if (!number.empty()) {
        name_ = ":" + number;
        return;
    }
    const Ended end = server_.stop();
    failure_ = "Xvfb did not start: " + (end.errorOutput.empty() ? "it said nothing" : end.errorOutput);
}

// A server that is killed cannot remove its lock file (where it made one: with -displayfd
// Xvfb makes none) and its socket, as it does when it is let end. Only what no running
// server holds goes: another may have taken the display number since.
PrivateXvfb::~PrivateXvfb() {
    windowManager_.reset();
    server_.stop();
    if (!ok()) return;
    if (StaleLock(LockPath(name_))) unlink(LockPath(name_).c_str());
    if (AbandonedSocket(SocketPath(name_))) unlink(SocketPath(name_).c_str());
}

Launch PrivateXvfb::on(Launch launch) const {
    return launch.env("DISPLAY", name_);
}

bool PrivateXvfb::startWindowManager(double patience) {
    // Not a client of the desktop's session manager, should the tests run inside a session.
    windowManager_.emplace(std::vector<std::string>{"openbox", "--sm-disable"}, on(Launch().hideOutput()));
    const bool managed = WindowManagerTakesWindows(name_, patience);
    if (!managed) failure_ = "openbox did not start on " + name_;
    return managed;
}

// Openbox names itself on the root window before it takes windows in, and a window mapped
// in between may never be framed, its program left waiting for the map. So the wait is
// for the thing itself: a window of ours, mapped once openbox has named itself, and
// framed. A map request that openbox let go unanswered is made again.
bool WindowManagerTakesWindows(const std::string& display, double patience) {
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection) return false;
    XSelectInput(connection, DefaultRootWindow(connection), PropertyChangeMask);
    const Deadline deadline = After(patience);
    const bool takes = Named(connection, XInternAtom(connection, "_NET_SUPPORTING_WM_CHECK", False), deadline) &&
                       FramesAWindow(connection, deadline);
    XCloseDisplay(connection);
    return takes;
}

}  // namespace harness
