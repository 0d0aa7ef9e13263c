// The base of every control: a rectangle in its form's client area, visibility, a hint
// and the three mouse events. Controls stack in creation order, later over earlier.
#pragma once

#include <functional>
#include <string>

#include "platform/base/geometry.h"
#include "platform/base/mouse.h"
#include "platform/gui/layer_key.h"

namespace platform {

class Control;
class Form;
class Painter;

// Sender, button, shift state, x and y relative to the sender's top-left corner.
// Coordinates are never clamped: during a drag they may be negative or lie far
// beyond the control and its window.
using MouseHandler = std::function<void(Control& sender, MouseButton button, ShiftState shift, int x, int y)>;

class Control {
public:
    // Registers with the form on top of the controls created before it.
    explicit Control(Form& parent);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }

    int left() const { return bounds_.x; }
    int top() const { return bounds_.y; }
    int width() const { return bounds_.width; }
    int height() const { return bounds_.height; }
    Rect bounds() const { return bounds_; }
    // Each setter invalidates the old and the new rectangle when anything changed.
    void setLeft(int left);
    void setTop(int top);
    void setBounds(Rect bounds);

    bool visible() const { return visible_; }
    void setVisible(bool visible);

    // A disabled control still shows, but takes no mouse input: presses and moves reach
    // whatever lies under it.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Kept, never displayed.
    const std::string& hint() const { return hint_; }
    void setHint(std::string hint) { hint_ = std::move(hint); }

    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;

    // Marks the control's area for repainting.
    void invalidate();

    // Draws the control from its own (0,0); the form has filled the area with its colour.
    void draw(Painter& painter, LayerKey) const { paint(painter); }
    // A mouse event routed to this control, `at` relative to its top-left corner.
    void receiveMouse(MouseAction action, MouseButton button, ShiftState shift, Point at, LayerKey);

protected:
    virtual void paint(Painter& painter) const = 0;

    // The defaults run the handlers.
    virtual void mouseDown(MouseButton button, ShiftState shift, Point at);
    virtual void mouseMove(MouseButton button, ShiftState shift, Point at);
    virtual void mouseUp(MouseButton button, ShiftState shift, Point at);

private:
    Form& form_;
    Rect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    std::string hint_;
};

}  // namespace platform
