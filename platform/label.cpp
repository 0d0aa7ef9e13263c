#include "label.h"

#include "form.h"
#include "painter.h"

namespace platform {

Label::Label(Form& parent) : Control(parent) { text_.setFont(parent.font()); }

void Label::setCaption(std::string utf8) {
    if (text_.setText(std::move(utf8))) invalidate();
}

void Label::setFont(FontSpec font) {
    if (text_.setFont(std::move(font))) invalidate();
}

void Label::setFontColor(Color color) {
    if (text_.setColor(color)) invalidate();
}

void Label::paint(Painter& painter) const { painter.drawImage({0, 0}, text_.image()); }

}  // namespace platform
