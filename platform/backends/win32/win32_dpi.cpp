#include "platform/backends/win32/win32_dpi.h"

namespace platform::win32 {

// GetDpiForSystem is the primary monitor's density as the process started, which is what
// a per-monitor aware process is told before it has a window.
unsigned primaryDpi() { return GetDpiForSystem(); }

unsigned windowDpi(HWND window) { return GetDpiForWindow(window); }

}  // namespace platform::win32
