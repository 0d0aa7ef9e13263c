// The base of the controls that show a line of text: its font and colour, and the
// text rendered once per change. Each subclass names the text as its kind does.
#pragma once

#include <string>

#include "platform/gui/control.h"
#include "platform/gfx/rendered_text.h"

namespace platform {

class TextControl : public Control {
public:
    // Takes the form's font.
    explicit TextControl(Form& parent);

    const FontRequest& font() const { return text_.font(); }
    void setFont(FontRequest font);

    Color fontColor() const { return text_.color(); }
    void setFontColor(Color color);

protected:
    const std::string& textValue() const { return text_.text(); }
    void setTextValue(std::string utf8);
    // The text at the resolution of a screen with `scale` screen pixels per layout pixel.
    const Image& renderedText(int scale) const { return text_.image(scale); }

private:
    RenderedText text_;
};

}  // namespace platform
