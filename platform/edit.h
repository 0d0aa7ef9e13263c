// A one-line text field: a white box with its text, read-only for our needs.
#pragma once

#include <string>

#include "control.h"
#include "font.h"

namespace platform {

class Edit : public Control {
public:
    // Takes the form's font.
    explicit Edit(Form& parent);

    const std::string& text() const { return text_; }
    void setText(std::string text);

    const FontSpec& font() const { return font_; }
    void setFont(FontSpec font);

protected:
    void paint(Painter& painter) const override;

private:
    std::string text_;
    FontSpec font_;
    Image rendered_;
};

}  // namespace platform
