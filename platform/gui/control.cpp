/*
 * Tells the form when a control comes, goes or needs repainting, and passes routed mouse events
 * through virtual methods to the optional handlers. A subclass that overrides one of these methods
 * must call the base version for the handler to run.
 */
#include "platform/gui/control.h"

#include "platform/gui/form.h"

namespace platform {

Control::Control(Form& parent) : form_(parent) { form_.controlCreated(*this, {}); }

Control::~Control() {
    // Comes before the form is told of the end, while the control still counts as one of its own.
    invalidate();
    form_.controlDestroyed(*this, {});
}

void Control::setLeft(int left) { setBounds({left, bounds_.y, bounds_.width, bounds_.height}); }
void Control::setTop(int top) { setBounds({bounds_.x, top, bounds_.width, bounds_.height}); }

void Control::setBounds(Rect bounds) {
    if (bounds == bounds_) return;
    // Marks the old place, which must be erased; the call after the assignment marks the new one.
    invalidate();
    bounds_ = bounds;
    invalidate();
}

void Control::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    // Asks the form directly, because invalidate() does nothing once visible_ is false and a
    // hidden control would stay on screen.
    form_.invalidate(bounds_);
}

void Control::invalidate() {
    if (visible_) form_.invalidate(bounds_);
}

void Control::receiveMouse(MouseAction action, MouseButton button, ShiftState shift, Point at, LayerKey) {
    switch (action) {
    case MouseAction::Down: mouseDown(button, shift, at); break;
    case MouseAction::Move: mouseMove(button, shift, at); break;
    case MouseAction::Up: mouseUp(button, shift, at); break;
    }
}

void Control::mouseDown(MouseButton button, ShiftState shift, Point at) {
    if (onMouseDown) onMouseDown(*this, button, shift, at.x, at.y);
}

void Control::mouseMove(MouseButton button, ShiftState shift, Point at) {
    if (onMouseMove) onMouseMove(*this, button, shift, at.x, at.y);
}

void Control::mouseUp(MouseButton button, ShiftState shift, Point at) {
    if (onMouseUp) onMouseUp(*this, button, shift, at.x, at.y);
}

}  // namespace platform
