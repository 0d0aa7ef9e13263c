/*
 * Paints a white framed box with its text centred vertically.
 */
#include "edit.h"

#include "painter.h"

namespace platform {

namespace {
constexpr Color kBorder{128, 128, 128};
constexpr int kTextIndent = 2;
}  // namespace

void Edit::paint(Painter& painter) const {
    const Rect box{0, 0, width(), height()};
    painter.fillRect(box, kWhite);
    painter.drawFrame(box, kBorder);
    const Image& text = renderedText();
    // Positions here count from (1,1), hence each -1: height 20 with text 12 gives 3, the
    // control's row 4.
    painter.within({1, 1, width() - 2, height() - 2}).drawImage({kTextIndent - 1, (height() - text.height()) / 2 - 1}, text);
}

}  // namespace platform
