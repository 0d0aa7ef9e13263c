/*
 * The setters only mark the cached picture stale by zeroing its scale; image() renders again when
 * asked for a scale other than the cached one.
 */
#include "platform/gfx/rendered_text.h"

namespace platform {

bool RenderedText::setText(std::string utf8) {
    if (utf8 == text_) return false;
    text_ = std::move(utf8);
    imageScale_ = 0;
    return true;
}

bool RenderedText::setFont(FontRequest font) {
    if (font == font_) return false;
    font_ = std::move(font);
    imageScale_ = 0;
    return true;
}

bool RenderedText::setColor(Color color) {
    if (color == color_) return false;
    color_ = color;
    imageScale_ = 0;
    return true;
}

const Image& RenderedText::image(int scale) const {
    if (imageScale_ != scale) {
        FontRequest font = font_;
        // Scales a copy, so a height of 12 at scale 2 opens as 24 while font_ stays at 12.
        font.pixelHeight *= scale;
        image_ = text_.empty() ? Image() : Font::open(font, text_)->render(text_, color_);
        imageScale_ = scale;
    }
    return image_;
}

}  // namespace platform
