// Nearest-neighbour scaling of the pixel art, so a magnified or shrunk picture
// keeps crisp pixels and only the colours the art itself has.
#pragma once

#include "pictures/bitmap.h"

namespace tools {

// `source` resized to width x height (both at least 1): each new pixel takes the
// source pixel under its centre.
pictures::Bitmap ScaleNearest(const pictures::Bitmap& source, int width, int height);

}  // namespace tools
