// One line of text in the label's font and colour, on the form's colour, from the
// label's top-left corner and cut off at its edges.
#pragma once

#include "platform/gui/text_control.h"

namespace platform {

class Label : public TextControl {
public:
    using TextControl::TextControl;

    const std::string& caption() const { return textValue(); }
    void setCaption(std::string utf8) { setTextValue(std::move(utf8)); }

protected:
    void paint(Painter& painter) const override;
};

}  // namespace platform
