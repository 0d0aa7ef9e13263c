#include "images.h"

#include <algorithm>

namespace ui {

platform::Image ToImage(const pictures::Bitmap& bitmap) {
    platform::Image image(bitmap.width, bitmap.height);
    std::copy(bitmap.pixels.begin(), bitmap.pixels.end(), image.data());
    return image;
}

std::shared_ptr<const platform::Image> ToSharedImage(const pictures::Bitmap& bitmap) {
    return std::make_shared<const platform::Image>(ToImage(bitmap));
}

}  // namespace ui
