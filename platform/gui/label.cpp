/*
 * Draws text rendered at the painter's own scale, in device pixels.
 */
#include "platform/gui/label.h"

#include "platform/gfx/painter.h"

namespace platform {

void Label::paint(Painter& painter) const { painter.drawDeviceImage({0, 0}, renderedText(painter.scale())); }

}  // namespace platform
