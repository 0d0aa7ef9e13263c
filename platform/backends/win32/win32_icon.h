// A window icon from an image with alpha.
#pragma once

#include <windows.h>

#include "platform/gfx/image.h"

namespace platform::win32 {

// Null if Windows cannot make it; the caller destroys it.
HICON makeIcon(const Image& image);

// Whether the program's own icon (resource 1) is `image` at the image's size: a window
// given it shows the resource's own pictures instead, one drawn for each size.
bool isProgramIcon(const Image& image);
// The program's own icon `size` pixels wide, scaled down from a larger picture where it
// has none that size; null where it has none. The caller destroys it.
HICON programIcon(int size);

}  // namespace platform::win32
