#include "picture.h"

#include "painter.h"

namespace platform {

void Picture::setPicture(std::shared_ptr<const Image> picture) {
    if (picture == picture_) return;
    picture_ = std::move(picture);
    invalidate();
}

void Picture::paint(Painter& painter) const {
    if (picture_) painter.drawImage({0, 0}, *picture_);
}

}  // namespace platform
