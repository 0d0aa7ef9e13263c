// A private X display for the measurements: Xvfb with the openbox window manager, and
// a connection that finds a program's window by its pid and reads back its pixels
// cheaply (shared memory), so that polling it every millisecond disturbs little.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/harness/private_xvfb.h"

namespace bench {

// A window's client area as 0xRRGGBB pixels, row by row.
struct Grab {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// FNV-1a, one colour at a time: the same hash of the same pixels, however they were read.
constexpr std::uint64_t kHashStart = 1469598103934665603ull;
constexpr std::uint64_t HashStep(std::uint64_t hash, std::uint32_t rgb) { return (hash ^ rgb) * 1099511628211ull; }
std::uint64_t HashOf(const Grab& grab);

class XDisplay {
public:
    // Starts a private Xvfb (screen width x height) with openbox; check ok().
    XDisplay(int width, int height);
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool ok() const { return connection_ != nullptr && windowManager_; }
    const std::string& name() const { return xvfb_.name(); }
    const std::string& failure() const { return xvfb_.failure(); }

    // Sets the X resource Xft.dpi, as a desktop scaled to dpi / 96 does, for programs that
    // start from now on; 0 takes it away again.
    void setXftDpi(int dpi);

    // Puts the pointer at a point of the screen.
    void movePointer(int x, int y);

    // The window of `pid` whose client area is width x height, once it exists; 0 until then.
    unsigned long findWindow(pid_t pid, int width, int height);
    bool viewable(unsigned long window);
    // A hash of the window's pixels; nothing when they cannot be read (not mapped yet, gone).
    std::optional<std::uint64_t> hash(unsigned long window, int width, int height);
    std::optional<Grab> grab(unsigned long window, int width, int height);

private:
    struct Shm;
    bool read(unsigned long window, int width, int height);

    harness::PrivateXvfb xvfb_;
    bool windowManager_ = false;
    void* connection_ = nullptr;  // Display*
    std::unique_ptr<Shm> shm_;
};

}  // namespace bench
