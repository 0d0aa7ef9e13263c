// The monitors' densities; platform/base/dpi_scale.h makes a scale of one.
#pragma once

#include <windows.h>

#include "platform/base/dpi_scale.h"

namespace platform::win32 {

// The density of the primary monitor, where the windows first come up.
unsigned primaryDpi();
// The density of the monitor the window is on now.
unsigned windowDpi(HWND window);

}  // namespace platform::win32
