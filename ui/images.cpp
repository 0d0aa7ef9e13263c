#include "ui/images.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ui {

namespace {

// The art is written 0xAARRGGBB; the layer's images are in the screen's own order.
platform::Image Copied(const pictures::Bitmap& bitmap) {
    platform::Image image(bitmap.width, bitmap.height, platform::Image::Unset{});
    std::transform(bitmap.pixels.begin(), bitmap.pixels.end(), image.data(), platform::pixelFromArgb);
    return image;
}

}  // namespace

platform::Image ToImage(const pictures::Bitmap& bitmap) { return *ToSharedImage(bitmap); }

// One image for each picture, however many controls and windows show it (a digit is on
// two tiles, an apple on slots and icons): copied once, and cut into runs once when
// painted (Picture shares the runs of one image).
std::shared_ptr<const platform::Image> ToSharedImage(const pictures::Bitmap& bitmap) {
    // A handful of pictures: a list looked through is enough.
    static std::vector<std::pair<const pictures::Bitmap*, std::shared_ptr<const platform::Image>>> made;
    for (const auto& [picture, image] : made)
        if (picture == &bitmap) return image;
    return made.emplace_back(&bitmap, std::make_shared<const platform::Image>(Copied(bitmap))).second;
}

}  // namespace ui
