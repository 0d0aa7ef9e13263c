// For the shell scripts that start a window manager on a display of their own: returns
// once it frames the windows mapped there, or fails after 30 seconds.
// Usage: DISPLAY=:N wait_for_window_manager
#include <cstdlib>
#include <iostream>

#include "tests/harness/private_xvfb.h"

int main() {
    const char* display = std::getenv("DISPLAY");
    if (display && harness::WindowManagerTakesWindows(display)) return 0;
    std::cerr << "no window manager took windows on " << (display ? display : "(no DISPLAY)") << "\n";
    return 1;
}
