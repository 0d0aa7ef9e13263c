// A push button: a raised bevel with its caption centred, drawn sunk while the left
// button is held on it with the pointer over it; onClick runs on a left release over it.
#pragma once

#include <functional>

#include "platform/gui/text_control.h"

namespace platform {

class Button : public TextControl {
public:
    using TextControl::TextControl;

    const std::string& caption() const { return textValue(); }
    void setCaption(std::string utf8) { setTextValue(std::move(utf8)); }

    // Drawn sunk: the left button went down on it and the pointer is over it.
    bool pressed() const { return pressed_; }

    std::function<void(Control& sender)> onClick;

protected:
    void paint(Painter& painter) const override;
    void mouseDown(MouseButton button, ShiftState shift, Point at) override;
    void mouseMove(MouseButton button, ShiftState shift, Point at) override;
    void mouseUp(MouseButton button, ShiftState shift, Point at) override;

private:
    void setPressed(bool pressed);
    bool over(Point at) const { return Rect{0, 0, width(), height()}.contains(at); }

    bool held_ = false;  // the left button went down on it and is still down
    bool pressed_ = false;
};

}  // namespace platform
