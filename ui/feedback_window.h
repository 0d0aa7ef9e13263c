// What the two feedback windows share: a small framed window at a fixed place to the
// left of the board, owned by it so that it stays above it, and white labels.
#pragma once

#include <string>

#include "platform/gui/form.h"
#include "platform/gui/label.h"

namespace ui {

struct FeedbackFrame {
    const char* caption;
    platform::Rect outer;  // screen position and outer size, frame included
    platform::Color color;
    const platform::Image& icon;
};

void SetUpFeedbackWindow(platform::Form& form, const FeedbackFrame& frame);

void SetUpLabel(platform::Label& label, platform::Rect bounds, std::string caption, platform::FontRequest font);

}  // namespace ui
