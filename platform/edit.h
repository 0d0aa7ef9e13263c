// A one-line text field: a white box with its text; for our needs it is only written
// by the program.
#pragma once

#include <string>

#include "control.h"
#include "rendered_text.h"

namespace platform {

class Edit : public Control {
public:
    // Takes the form's font.
    explicit Edit(Form& parent);

    const std::string& text() const { return text_.text(); }
    void setText(std::string utf8);

    const FontSpec& font() const { return text_.font(); }
    void setFont(FontSpec font);

protected:
    void paint(Painter& painter) const override;

private:
    RenderedText text_;
};

}  // namespace platform
