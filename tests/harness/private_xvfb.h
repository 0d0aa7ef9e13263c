// A private X server for whatever runs the real program on a display of its own; the
// shell scripts have theirs through the tool with_private_xvfb. Xvfb picks a free display
// itself and writes its number once it is ready (-displayfd), never resets when its last
// client leaves (-noreset: a program connecting just then would find no display), and
// listens on no TCP port. Openbox can be put on it for a desktop's window frames.
#pragma once

#include <optional>
#include <string>

#include "tests/harness/process.h"

namespace harness {

struct ScreenSize {
    int width = 800, height = 600;
};

class PrivateXvfb {
public:
    // Waits for the server to be ready, at most `patience` seconds; check ok() after.
    explicit PrivateXvfb(ScreenSize screen = {}, double patience = 30);
    // Stops the server if it still runs, and removes what it left behind if it was killed.
    ~PrivateXvfb();
    PrivateXvfb(const PrivateXvfb&) = delete;
    PrivateXvfb& operator=(const PrivateXvfb&) = delete;

    bool ok() const { return !name_.empty(); }
    const std::string& name() const { return name_; }  // ":N", for DISPLAY
    // What went wrong, with Xvfb's own error output; empty while all is well.
    const std::string& failure() const { return failure_; }
    // The server itself, for taking it away under a running program: its leftovers go
    // with this object.
    Process& server() { return server_; }

    // Starts openbox and waits until it manages windows, at most `patience` seconds.
    bool startWindowManager(double patience = 30);
    // Sets DISPLAY to this server, for a program started on it.
    Launch on(Launch launch = Launch()) const;

private:
    Process server_;
    std::optional<Process> windowManager_;  // declared after the server: it goes first
    std::string name_;
    std::string failure_;
};

// Waits until a window manager on `display` frames the windows mapped there, at most
// `patience` seconds; false if none does by then.
bool WindowManagerTakesWindows(const std::string& display, double patience = 30);

// Whether the display (":N") has a lock file or a socket that no running server holds.
bool LeftBehind(const std::string& display);

}  // namespace harness
