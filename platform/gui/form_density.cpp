// A form whose window the window system moved to a monitor of another density. Windows
// moves and sizes the window there while the person is still moving it, and the layer
// hears of it only once the move is over: by then the window may lie further on. The form
// takes the scale and the place it was told of, never asks for that place back, and asks
// for a size only if the window still lacks it, at the place the later moves told.
#include "platform/gui/form.h"

#include "platform/base/scaling.h"

namespace platform {

void Form::movedToScale(int scale, Rect client, FrameInsets frame, LayerKey) {
    left_ = floorDiv(client.x - frame.left, scale);
    top_ = floorDiv(client.y - frame.top, scale);
    if (scale != scale_ || frame != frame_) adoptScale(scale, frame);
    if (client.width != clientWidth_ * scale_ || client.height != clientHeight_ * scale_)
        owedSize_ = ClientSize{clientWidth_, clientHeight_};
}

// The moves in between told the window's size as it was, and the form took it.
void Form::settleOwedSize(LayerKey) {
    if (!owedSize_) return;
    const ClientSize owed = *owedSize_;
    owedSize_.reset();
    if (owed.width != clientWidth_ || owed.height != clientHeight_) {
        clientWidth_ = owed.width;
        clientHeight_ = owed.height;
        renewSurface();
    }
    moveWindow();
}

}  // namespace platform
