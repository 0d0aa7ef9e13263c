/*
 * Renders a text when its image is asked for and keeps the result: a setter that changes something
 * only marks it stale, and the next request renders again.
 */
#include "rendered_text.h"

namespace platform {

bool RenderedText::setText(std::string utf8) {
    if (utf8 == text_) return false;
    text_ = std::move(utf8);
    stale_ = true;
    return true;
}

bool RenderedText::setFont(FontRequest font) {
    if (font == font_) return false;
    font_ = std::move(font);
    stale_ = true;
    return true;
}

bool RenderedText::setColor(Color color) {
    if (color == color_) return false;
    color_ = color;
    stale_ = true;
    return true;
}

const Image& RenderedText::image() const {
    if (stale_) {
        // Empty text opens no font and gives an empty image.
        image_ = text_.empty() ? Image() : Font::open(font_, text_)->render(text_, color_);
        stale_ = false;
    }
    return image_;
}

}  // namespace platform
