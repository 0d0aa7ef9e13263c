// One line of text in the label's font and colour, on the form's colour.
#pragma once

#include <memory>
#include <string>

#include "control.h"
#include "font.h"

namespace platform {

class Label : public Control {
public:
    // Takes the form's font.
    explicit Label(Form& parent);

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);

    const FontSpec& font() const { return font_; }
    void setFont(FontSpec font);

    Color fontColor() const { return fontColor_; }
    void setFontColor(Color color);

protected:
    void paint(Painter& painter) const override;

private:
    void renderText();

    std::string caption_;
    FontSpec font_;
    Color fontColor_ = kBlack;
    Image text_;
};

}  // namespace platform
