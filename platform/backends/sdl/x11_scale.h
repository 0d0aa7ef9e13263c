// The scale the X desktop asks programs to draw at.
#pragma once

namespace platform {

// From the X resource Xft.dpi, as desktops set it for their scaling: dpi / 96 rounded to
// the nearest whole number (halves up, so 144 dpi, 150 %, gives 2), at least 1. 1 where
// the resource is not set or there is no X display.
int xftScale();

// The same rule for a value of the resource; 1 for anything that is not a positive number.
int scaleForXftDpi(const char* value);

}  // namespace platform
