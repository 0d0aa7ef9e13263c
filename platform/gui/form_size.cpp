// Where a form lies and how large it is: its outer corner, its client area, and the
// frame the window system draws between them, in layout pixels above and screen pixels
// below.
#include "platform/gui/form.h"

#include <algorithm>

#include "platform/gui/application.h"
#include "platform/gui/control.h"
#include "platform/backend/backend.h"
#include "platform/base/scaling.h"

namespace platform {

void Form::setLeft(int left) {
    left_ = left;
    moveWindow();
}

void Form::setTop(int top) {
    top_ = top;
    moveWindow();
}

void Form::setWidth(int width) {
    outerWidthAsked_ = width;
    resizeClient(fittedClientWidth(), clientHeight_);
}

void Form::setHeight(int height) {
    outerHeightAsked_ = height;
    resizeClient(clientWidth_, fittedClientHeight());
}

void Form::setClientWidth(int width) {
    outerWidthAsked_ = 0;
    resizeClient(width, clientHeight_);
}

void Form::setClientHeight(int height) {
    outerHeightAsked_ = 0;
    resizeClient(clientWidth_, height);
}

bool Form::resizeClient(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == clientWidth_ && height == clientHeight_) return false;
    clientWidth_ = width;
    clientHeight_ = height;
    renewSurface();
    moveWindow();
    return true;
}

void Form::moveWindow() { app_.backend({}).setClientRect(id_, screenClientRect()); }

int Form::width() const { return clientWidth_ + ceilDiv(frame_.left + frame_.right, scale_); }
int Form::height() const { return clientHeight_ + ceilDiv(frame_.top + frame_.bottom, scale_); }

Point Form::clientOrigin() const { return {left_ * scale_ + frame_.left, top_ * scale_ + frame_.top}; }

Rect Form::screenClientRect() const {
    const Point origin = clientOrigin();
    return {origin.x, origin.y, clientWidth_ * scale_, clientHeight_ * scale_};
}

Point Form::clientPoint(Point screen) const { return floorDiv(screen - clientOrigin(), scale_); }

// The outer size holds the frame in screen pixels; the client gets the whole layout
// pixels that are left.
int Form::clientFromOuter(int outer, int frame) const { return floorDiv(outer * scale_ - frame, scale_); }

// Where the outer size was asked, the client gets what the frame leaves of it, but never
// less than its controls reach: a frame larger than the outer size allows for them (one
// drawn at 125 % around a layout still at scale 1, a tall title bar) grows the window
// instead of cutting them. Hidden controls count too, so that one shown later is whole.
int Form::fittedClientWidth() const {
    if (!outerWidthAsked_) return clientWidth_;
    return std::max(clientFromOuter(outerWidthAsked_, frame_.left + frame_.right), controlsReach().x);
}

int Form::fittedClientHeight() const {
    if (!outerHeightAsked_) return clientHeight_;
    return std::max(clientFromOuter(outerHeightAsked_, frame_.top + frame_.bottom), controlsReach().y);
}

// The client point every control lies above and left of.
Point Form::controlsReach() const {
    Point reach;
    for (const Control* control : controls_)
        reach = {std::max(reach.x, control->bounds().right()), std::max(reach.y, control->bounds().bottom())};
    return reach;
}

// The frame is taken to grow with the scale, as a window manager drawing at the new
// scale would draw it, until the window system tells otherwise (show, FrameChanged).
void Form::setScale(int scale) {
    if (scale == scale_) return;
    frame_ = {frame_.left * scale / scale_, frame_.top * scale / scale_, frame_.right * scale / scale_,
              frame_.bottom * scale / scale_};
    scale_ = scale;
    clientWidth_ = std::max(fittedClientWidth(), 1);
    clientHeight_ = std::max(fittedClientHeight(), 1);
    renewSurface();
    moveWindow();
}

// The frame becomes known only once the window is mapped: keep the outer corner where it
// was asked to be and, where the outer size was asked, fit the client into it.
void Form::applyFrame(FrameInsets frame) {
    if (frame == frame_) return;
    frame_ = frame;
    if (!resizeClient(fittedClientWidth(), fittedClientHeight())) moveWindow();
}

// The window manager tells where it put the window, and its frame once it has one. A
// frame that turns up after showing still has to fit into the outer size asked for.
void Form::frameChanged(Rect client, FrameInsets frame, LayerKey) {
    left_ = floorDiv(client.x - frame.left, scale_);
    top_ = floorDiv(client.y - frame.top, scale_);
    const int width = std::max(client.width / scale_, 1), height = std::max(client.height / scale_, 1);
    if (width != clientWidth_ || height != clientHeight_) {
        clientWidth_ = width;
        clientHeight_ = height;
        renewSurface();
    }
    if (frame != frame_ && (outerWidthAsked_ || outerHeightAsked_))
        applyFrame(frame);
    else
        frame_ = frame;
}

}  // namespace platform
