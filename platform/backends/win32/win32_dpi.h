// The screen's density as a whole-number scale, as on X11: dpi / 96, rounded half up,
// never below 1.
#pragma once

#include <windows.h>

namespace platform::win32 {

constexpr int scaleForDpi(unsigned dpi) { return dpi < 96 + 48 ? 1 : static_cast<int>((dpi + 48) / 96); }

// The density of the primary monitor, where the windows first come up.
unsigned primaryDpi();
// The density of the monitor the window is on now.
unsigned windowDpi(HWND window);

}  // namespace platform::win32
