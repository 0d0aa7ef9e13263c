// The real program played on a private X display: the display and its windows and
// screenshots through the harness's one X client, whatever the locale, and real pointer
// events through xdotool.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/harness/process.h"
#include "tests/harness/x_display.h"

namespace e2e {

using harness::Point;
using harness::WindowManager;
using WindowInfo = harness::WindowPlace;
// A screenshot of the whole screen.
using Shot = harness::Grab;

class XSession {
public:
    // Starts a private Xvfb of that size with the window manager on it, and sets
    // `resources` (X resource lines such as "Xft.dpi: 192\n") on it, if any; check ok() after.
    explicit XSession(harness::ScreenSize screen = {}, const std::string& resources = "",
                      WindowManager manager = WindowManager::Openbox);

    bool ok() const { return x_.ok(); }
    const std::string& display() const { return x_.name(); }
    const std::string& failure() const { return x_.failure(); }

    // Starts a program on the display.
    harness::Process start(const std::vector<std::string>& argv);

    Shot screenshot();
    // The window with that title (UTF-8), as the window system has it now.
    std::optional<WindowInfo> window(const std::string& title);
    // The window once it is viewable, looking for it until `seconds` pass.
    std::optional<WindowInfo> waitForWindow(const std::string& title, double seconds = 20);

    void moveTo(Point p);
    // Presses and lets go of keys, as xdotool names them ("alt+F4").
    void key(const std::string& keys);
    void press(int button = 1);
    void release(int button = 1);
    // Press at `from`, move there in small steps, release at `to`, as a hand does.
    void drag(Point from, Point to, int button = 1);

    // Polls `done` with fresh screenshots, `interval` seconds apart, until it holds or
    // `seconds` pass. With no interval it catches what lasts only a moment.
    bool waitFor(const std::function<bool(const Shot&)>& done, double seconds = 20, double interval = 0.1);

    const Shot& lastShot() const { return last_; }

private:
    // Runs xdotool with these commands on the display, and waits for it.
    void xdotool(std::vector<std::string> commands);

    harness::XDisplay x_;
    Shot last_;
};

}  // namespace e2e
