#include "images.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ui {

namespace {

// Bitmaps are in the screen's order already: a copy of the pixels as they are.
static_assert(pictures::InScreenOrder(0x80123456) == platform::pixelFromArgb(0x80123456));

platform::Image Copied(const pictures::Bitmap& bitmap) {
    platform::Image image(bitmap.width, bitmap.height, platform::Image::Unset{});
    std::copy(bitmap.pixels.begin(), bitmap.pixels.end(), image.data());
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
