// A private X display and the one connection to it that the end-to-end test and the
// benchmarks watch the real program through: Xvfb with the openbox window manager or
// none, a program's window found by its title or its pid, where it lies on the screen,
// and its pixels or the whole screen's read back through shared memory (XShm), so that
// polling them every millisecond disturbs little. Xlib alone: no tool's text and no
// locale in between.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/harness/private_xvfb.h"
#include "tests/harness/process.h"

namespace harness {

// Pixels read back from the display as 0xRRGGBB, row by row.
struct Grab {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    // 0 outside the picture.
    std::uint32_t at(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : pixels[static_cast<std::size_t>(y) * width + x];
    }
    template <typename Point>
    std::uint32_t at(Point p) const {
        return at(p.x, p.y);
    }
    bool savePpm(const std::string& path) const;
};

// FNV-1a, one colour at a time: the same hash of the same pixels, however they were read.
constexpr std::uint64_t kHashStart = 1469598103934665603ull;
constexpr std::uint64_t HashStep(std::uint64_t hash, std::uint32_t rgb) { return (hash ^ rgb) * 1099511628211ull; }
std::uint64_t HashOf(const Grab& grab);

enum class WindowManager { Openbox, NoneRunning };

// A point on the screen, in its pixels.
struct Point {
    int x = 0, y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
};

// Where a window lies on the screen, as the window system has it now.
struct WindowPlace {
    bool viewable = false;
    Point client;  // the client area's top-left corner on the screen
    int width = 0, height = 0;
    int frameRight = 0, frameTop = 0;  // the window manager's frame on those sides; none without one
};

class XDisplay {
public:
    // Starts a private Xvfb of that size with the window manager on it; check ok().
    explicit XDisplay(ScreenSize screen, WindowManager manager = WindowManager::Openbox);
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool ok() const { return connection_ != nullptr; }
    const std::string& name() const { return xvfb_.name(); }
    const std::string& failure() const { return failure_.empty() ? xvfb_.failure() : failure_; }
    // Sets DISPLAY to this display, for a program started on it.
    Launch on(Launch launch = Launch()) const { return xvfb_.on(std::move(launch)); }

    // Puts X resource lines ("Xft.dpi: 192\n") where `xrdb -merge` leaves them, for
    // programs that start from now on; an empty string takes them away again.
    void setResources(const std::string& lines);
    // Xft.dpi, as a desktop scaled to dpi / 96 has it; 0 for none at all.
    void setXftDpi(int dpi) { setResources(dpi > 0 ? "Xft.dpi:\t" + std::to_string(dpi) + "\n" : ""); }

    // Puts the pointer at a point of the screen.
    void movePointer(int x, int y);

    // The first window titled `utf8` (_NET_WM_NAME), or 0.
    unsigned long windowTitled(const std::string& utf8);
    // The window of `pid` whose client area is width x height, once it exists; 0 until then.
    unsigned long findWindow(pid_t pid, int width, int height);
    // Nothing when the window is gone.
    std::optional<WindowPlace> place(unsigned long window);

    // A hash of the window's pixels; nothing when they cannot be read (not mapped yet, gone).
    std::optional<std::uint64_t> hash(unsigned long window, int width, int height);
    std::optional<Grab> grab(unsigned long window, int width, int height);
    // The whole screen: every window on it, as they are shown.
    std::optional<Grab> grabScreen();

private:
    struct Shm;
    bool read(unsigned long window, int width, int height);

    PrivateXvfb xvfb_;
    std::string failure_;
    void* connection_ = nullptr;  // Display*
    std::unique_ptr<Shm> shm_;
};

}  // namespace harness
