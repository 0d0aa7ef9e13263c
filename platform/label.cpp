/*
 * Draws the caption from text rendered at the painter's scale.
 */
#include "label.h"

#include "painter.h"

namespace platform {

void Label::paint(Painter& painter) const { painter.drawDeviceImage({0, 0}, renderedText(painter.scale())); }

}  // namespace platform
