// What the program asked Windows for, as opposed to where the window ended up: the window
// manager that Wine draws under answers a move in its own time, and may still be
// answering an earlier one. The spy takes this program's own import of SetWindowPos, so
// it sees every call of the backend's, records it, and passes it on unchanged.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

namespace platform::win32::testing {

class WindowPosSpy {
public:
    WindowPosSpy();
    ~WindowPosSpy();
    WindowPosSpy(const WindowPosSpy&) = delete;
    WindowPosSpy& operator=(const WindowPosSpy&) = delete;

    // Whether the import was found and taken.
    bool watching() const;
    // The outer rectangle of the last call that moved `hwnd`, sized it too where it did.
    std::optional<RECT> lastPlaceAskedFor(HWND hwnd) const;
};

// Whether the window's outer rectangle comes to lie within `slack` pixels of `asked`, each
// edge, within two seconds, `pump` taking in the window system's messages between looks.
// The window manager Wine draws under answers in its own time; a bound, not a pace.
bool ComesToLieAt(HWND hwnd, const RECT& asked, int slack, const std::function<void()>& pump);

// The outer rectangle Windows proposes for `hwnd` at `dpi`, with its corner at `corner`, as
// it does when the window is taken to a monitor of that density; none if the window does
// not answer for its size there.
std::optional<RECT> ProposedAtDensity(HWND hwnd, unsigned dpi, POINT corner);
// Tells the window of the density as Windows does, proposing `proposed`.
void SendDensityChange(HWND hwnd, unsigned dpi, RECT proposed);

}  // namespace platform::win32::testing
