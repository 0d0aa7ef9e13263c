// An X display's windows read with Xlib alone: the top-level windows and their
// properties as the server holds them, with no tool's text and no locale in between.
// Windows come and go while they are read: install an error handler that returns, and
// a window gone meanwhile is simply not found.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

namespace harness {

// The root's children, then theirs: a window manager puts a frame around each program
// window, which is then a child of the frame.
std::vector<Window> TopLevelWindows(Display* display);

// The values of a 32-bit property such as _NET_WM_PID or _NET_FRAME_EXTENTS; empty when
// the window has none.
std::vector<unsigned long> Cardinals(Display* display, Window window, const char* property);

// The title the program gave the window, as UTF-8 (_NET_WM_NAME); nothing when it gave none.
std::optional<std::string> Utf8Title(Display* display, Window window);

// The first of TopLevelWindows titled `utf8`, or 0.
Window WindowTitled(Display* display, const std::string& utf8);

}  // namespace harness
