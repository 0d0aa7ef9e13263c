#include "images.h"

#include <algorithm>

namespace ui {

platform::Image ToImage(const pictures::Bitmap& bitmap) {
    platform::Image image(bitmap.width, bitmap.height);
    // Pictures are written 0xAARRGGBB; the screen may take another order.
    std::transform(bitmap.pixels.begin(), bitmap.pixels.end(), image.data(), platform::pixelFromArgb);
    return image;
}

std::shared_ptr<const platform::Image> ToSharedImage(const pictures::Bitmap& bitmap) {
    return std::make_shared<const platform::Image>(ToImage(bitmap));
}

}  // namespace ui
