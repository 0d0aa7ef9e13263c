#include "label.h"

#include "painter.h"

namespace platform {

void Label::paint(Painter& painter) const { painter.drawImage({0, 0}, renderedText()); }

}  // namespace platform
