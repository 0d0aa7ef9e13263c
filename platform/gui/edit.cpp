/*
 * Paints box and border in layout pixels, then centres the text vertically in device pixels.
 */
#include "platform/gui/edit.h"

#include "platform/gfx/painter.h"

namespace platform {

namespace {
constexpr Color kBorder{128, 128, 128};
constexpr int kTextIndent = 2;
}  // namespace

void Edit::paint(Painter& painter) const {
    const Rect box{0, 0, width(), height()};
    painter.fillRect(box, kWhite);
    painter.drawFrame(box, kBorder);
    const int s = painter.scale();
    const Image& text = renderedText(s);
    // The inner origin already lies one layout pixel in, so both offsets subtract it: at scale 2,
    // x is 2, not 4.
    painter.within({1, 1, width() - 2, height() - 2})
        .drawDeviceImage({0, 0}, text, {(kTextIndent - 1) * s, (height() * s - text.height()) / 2 - s});
}

}  // namespace platform
