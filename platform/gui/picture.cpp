#include "platform/gui/picture.h"

#include <vector>

#include "platform/gfx/painter.h"

namespace platform {

namespace {

// The runs of an image, made once however many pictures show it (the slots show the
// holders' images): cutting an image into runs looks at every pixel, a cost the web
// page's start-up feels.
std::shared_ptr<const ImageRuns> runsOf(const std::shared_ptr<const Image>& image) {
    struct Known {
        std::weak_ptr<const Image> image;
        std::weak_ptr<const ImageRuns> runs;
    };
    static std::vector<Known> known;
    std::erase_if(known, [](const Known& entry) { return entry.image.expired() || entry.runs.expired(); });
    for (const Known& entry : known)
        if (entry.image.lock() == image) return entry.runs.lock();
    auto runs = std::make_shared<const ImageRuns>(*image);
    known.push_back({image, runs});
    return runs;
}

}  // namespace

void Picture::setPicture(std::shared_ptr<const Image> picture) {
    if (picture == picture_) return;
    picture_ = std::move(picture);
    runs_.reset();
    invalidate();
}

void Picture::paint(Painter& painter) const {
    if (!picture_) return;
    if (!runs_) runs_ = runsOf(picture_);
    painter.drawImage({0, 0}, *picture_, *runs_);
}

}  // namespace platform
