#include "edit.h"

#include "form.h"
#include "painter.h"

namespace platform {

namespace {
constexpr Color kBorder{128, 128, 128};
constexpr int kTextIndent = 2;
}  // namespace

Edit::Edit(Form& parent) : Control(parent) { text_.setFont(parent.font()); }

void Edit::setText(std::string utf8) {
    if (text_.setText(std::move(utf8))) invalidate();
}

void Edit::setFont(FontSpec font) {
    if (text_.setFont(std::move(font))) invalidate();
}

void Edit::paint(Painter& painter) const {
    const Rect box{0, 0, width(), height()};
    painter.fillRect(box, kWhite);
    painter.drawFrame(box, kBorder);
    const Image& text = text_.image();
    painter.within({1, 1, width() - 2, height() - 2}).drawImage({kTextIndent - 1, (height() - text.height()) / 2 - 1}, text);
}

}  // namespace platform
