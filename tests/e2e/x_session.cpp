/*
 * Drives a program on a private X display for the end-to-end tests. Windows are found and pixels
 * grabbed through the display object, while pointer and key events go out as xdotool runs, each
 * waited for before the call returns, so events arrive in the order the test makes them. Waiting
 * is by polling against a steady-clock deadline, and each good grab replaces the one shared last
 * shot.
 */
#include "tests/e2e/x_session.h"

#include <chrono>
#include <thread>
#include <utility>

#include "tests/harness/drag_path.h"

namespace e2e {

namespace {

void pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace

XSession::XSession(harness::ScreenSize screen, const std::string& resources, WindowManager manager)
    : x_(screen, manager) {
    // Resources need a display to be set on, so one that did not come up is left alone for the
    // caller to find through ok().
    if (ok() && !resources.empty()) x_.setResources(resources);
}

harness::Process XSession::start(const std::vector<std::string>& argv) { return harness::Process(argv, x_.on()); }

// A command takes xdotool well under a second: the bound is only on a hang.
void XSession::xdotool(std::vector<std::string> commands) {
    commands.insert(commands.begin(), "xdotool");
    harness::Process(commands, x_.on()).wait(30);
}

// A screen that cannot be read keeps the last shot: the next poll tries again.
Shot XSession::screenshot() {
    if (std::optional<Shot> shot = x_.grabScreen()) last_ = std::move(*shot);
    return last_;
}

std::optional<WindowInfo> XSession::window(const std::string& title) {
    return x_.place(x_.windowTitled(title));
}

std::optional<WindowInfo> XSession::waitForWindow(const std::string& title, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        const std::optional<WindowInfo> found = window(title);
        if (found && found->viewable) return found;
        // The deadline is tested after the look, so even with 0 seconds the window is looked for
        // once; waitFor tests it first and with 0 seconds takes no screenshot.
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        pause(0.1);
    }
}

void XSession::moveTo(Point p) { xdotool({"mousemove", std::to_string(p.x), std::to_string(p.y)}); }
void XSession::key(const std::string& keys) { xdotool({"key", keys}); }
void XSession::press(int button) { xdotool({"mousedown", std::to_string(button)}); }
void XSession::release(int button) { xdotool({"mouseup", std::to_string(button)}); }

// All in one xdotool run: a run for each move would pace the drag by xdotool's start-up.
void XSession::drag(Point from, Point to, int button) {
    std::vector<std::string> commands = {"mousemove", std::to_string(from.x), std::to_string(from.y), "sleep", "0.1",
                                         "mousedown", std::to_string(button), "sleep", "0.1"};
    for (const Point at : harness::DragPath(from, to, 6))
        commands.insert(commands.end(), {"mousemove", std::to_string(at.x), std::to_string(at.y), "sleep", "0.01"});
    // The release names no position: it happens wherever the path's last move left the pointer,
    // after a pause for that move to be handled.
    commands.insert(commands.end(), {"sleep", "0.1", "mouseup", std::to_string(button)});
    xdotool(std::move(commands));
}

bool XSession::waitFor(const std::function<bool(const Shot&)>& done, double seconds, double interval) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (done(screenshot())) return true;
        pause(interval);
    }
    return false;
}

}  // namespace e2e
