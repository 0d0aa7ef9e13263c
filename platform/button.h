// A push button: a raised bevel with its caption centred, drawn pressed while the left
// button is held on it; onClick runs on a left release over it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "control.h"
#include "font.h"

namespace platform {

class Button : public Control {
public:
    // Takes the form's font.
    explicit Button(Form& parent);

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);

    const FontSpec& font() const { return font_; }
    void setFont(FontSpec font);

    Color fontColor() const { return fontColor_; }
    void setFontColor(Color color);

    bool pressed() const { return pressed_; }

    std::function<void(Control& sender)> onClick;

protected:
    void paint(Painter& painter) const override;
    void mouseDown(MouseButton button, ShiftState shift, Point at) override;
    void mouseMove(MouseButton button, ShiftState shift, Point at) override;
    void mouseUp(MouseButton button, ShiftState shift, Point at) override;

private:
    void renderText();
    void setPressed(bool pressed);

    std::string caption_;
    FontSpec font_;
    Color fontColor_ = kBlack;
    Image text_;
    bool held_ = false;     // the left button went down on this button and is still down
    bool pressed_ = false;  // held and the pointer is over it: drawn sunken
};

// A button with a glyph; the program uses none of its glyph, so it is the push button.
using GlyphButton = Button;

}  // namespace platform
