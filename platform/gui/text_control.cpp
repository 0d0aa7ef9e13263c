/*
 * Hands each change to the rendered text and repaints only if that reports true.
 */
#include "platform/gui/text_control.h"

#include "platform/gui/form.h"

namespace platform {

// Read once here; a later Form::setFont does not reach this control.
TextControl::TextControl(Form& parent) : Control(parent) { text_.setFont(parent.font()); }

void TextControl::setFont(FontRequest font) {
    if (text_.setFont(std::move(font))) invalidate();
}

void TextControl::setFontColor(Color color) {
    if (text_.setColor(color)) invalidate();
}

void TextControl::setTextValue(std::string utf8) {
    if (text_.setText(std::move(utf8))) invalidate();
}

}  // namespace platform
