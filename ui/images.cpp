#include "images.h"

#include <algorithm>
#include <map>

namespace ui {

namespace {

platform::Image Converted(const pictures::Bitmap& bitmap) {
    platform::Image image(bitmap.width, bitmap.height, platform::Image::Unset{});
    // Pictures are written 0xAARRGGBB; the screen may take another order.
    std::transform(bitmap.pixels.begin(), bitmap.pixels.end(), image.data(), platform::pixelFromArgb);
    return image;
}

}  // namespace

platform::Image ToImage(const pictures::Bitmap& bitmap) { return *ToSharedImage(bitmap); }

// One image for each picture, however many controls and windows show it (a digit is on
// two tiles, an apple on slots and icons): converted once, and cut into runs once when
// painted (Picture shares the runs of one image).
std::shared_ptr<const platform::Image> ToSharedImage(const pictures::Bitmap& bitmap) {
    static std::map<const pictures::Bitmap*, std::shared_ptr<const platform::Image>> made;
    std::shared_ptr<const platform::Image>& image = made[&bitmap];
    if (!image) image = std::make_shared<const platform::Image>(Converted(bitmap));
    return image;
}

}  // namespace ui
