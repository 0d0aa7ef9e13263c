// One line of text in the label's font and colour, on the form's colour, from the
// label's top-left corner and cut off at its edges.
#pragma once

#include <string>

#include "control.h"
#include "rendered_text.h"

namespace platform {

class Label : public Control {
public:
    // Takes the form's font.
    explicit Label(Form& parent);

    const std::string& caption() const { return text_.text(); }
    void setCaption(std::string utf8);

    const FontSpec& font() const { return text_.font(); }
    void setFont(FontSpec font);

    Color fontColor() const { return text_.color(); }
    void setFontColor(Color color);

protected:
    void paint(Painter& painter) const override;

private:
    RenderedText text_;
};

}  // namespace platform
