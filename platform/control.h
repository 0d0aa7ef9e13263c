// The base of every control: a rectangle in its form's client area, visibility, a hint
// and the three mouse events. Controls stack in creation order, later over earlier.
#pragma once

#include <string>

#include "geometry.h"
#include "mouse.h"

namespace platform {

class Form;
class Painter;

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
    void setWidth(int width);
    void setHeight(int height);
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

protected:
    // Draws the control from its own (0,0); the form has already filled the area with its colour.
    virtual void paint(Painter& painter) const = 0;

    // The form calls these with the events for this control; the defaults run the handlers.
    virtual void mouseDown(MouseButton button, ShiftState shift, Point at);
    virtual void mouseMove(MouseButton button, ShiftState shift, Point at);
    virtual void mouseUp(MouseButton button, ShiftState shift, Point at);

private:
    friend class Application;
    friend class Form;

    Form& form_;
    Rect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    std::string hint_;
};

}  // namespace platform
