// Bringing another program's window to the front through the window manager, as a
// task bar does: the main window (one owned by no other) of window class `id`.
#pragma once

#include <string>

namespace platform {

// Does nothing where there is no X display or no such window.
void activateX11MainWindowOf(const std::string& id);

}  // namespace platform
