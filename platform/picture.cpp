/*
 * Works out the runs once, when a picture is set, for later paints.
 */
#include "picture.h"

#include "painter.h"

namespace platform {

void Picture::setPicture(std::shared_ptr<const Image> picture) {
    // Compares pointers, not pixels: an equal copy still replaces the picture.
    if (picture == picture_) return;
    picture_ = std::move(picture);
    runs_ = picture_ ? ImageRuns(*picture_) : ImageRuns();
    invalidate();
}

void Picture::paint(Painter& painter) const {
    if (picture_) painter.drawImage({0, 0}, *picture_, runs_);
}

}  // namespace platform
