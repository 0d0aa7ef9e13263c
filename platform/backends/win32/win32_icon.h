// A window icon from an image with alpha.
#pragma once

#include <windows.h>

#include "platform/gfx/image.h"

namespace platform::win32 {

// Null if Windows cannot make it; the caller destroys it.
HICON makeIcon(const Image& image);

}  // namespace platform::win32
