// The scale the X desktop asks programs to draw at.
#pragma once

namespace platform {

// From the X resource Xft.dpi, as desktops set it for their scaling (scaleForDpi). 1
// where the resource is not set or there is no X display.
int xftScale();

// The same for a value of the resource; 1 for anything that is not a positive number.
int scaleForXftDpi(const char* value);

}  // namespace platform
