// A one-line text field: a white box with its text; for our needs it is only written
// by the program.
#pragma once

#include "platform/gui/text_control.h"

namespace platform {

class Edit : public TextControl {
public:
    using TextControl::TextControl;

    const std::string& text() const { return textValue(); }
    void setText(std::string utf8) { setTextValue(std::move(utf8)); }

protected:
    void paint(Painter& painter) const override;
};

}  // namespace platform
