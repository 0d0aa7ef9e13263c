// Shows an image at its top-left corner, unscaled; transparent pixels let the form's
// colour through. Pictures are shared, never copied, when passed between controls, and
// shown as they were when set.
#pragma once

#include <memory>

#include "platform/gui/control.h"
#include "platform/gfx/image.h"
#include "platform/gfx/image_runs.h"

namespace platform {

class Picture : public Control {
public:
    using Control::Control;

    // Null or an empty image: the control shows nothing.
    const std::shared_ptr<const Image>& picture() const { return picture_; }
    void setPicture(std::shared_ptr<const Image> picture);

protected:
    void paint(Painter& painter) const override;

private:
    std::shared_ptr<const Image> picture_;
    // Made at the first paint: a picture on a window never shown costs nothing.
    mutable std::shared_ptr<const ImageRuns> runs_;
};

}  // namespace platform
