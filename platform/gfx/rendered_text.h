// A line of text with its font and colour, rendered when first needed after a change,
// so controls that are never shown never open a font.
#pragma once

#include <string>

#include "platform/gfx/font.h"
#include "platform/gfx/image.h"

namespace platform {

class RenderedText {
public:
    const std::string& text() const { return text_; }
    // Each setter reports whether anything changed.
    bool setText(std::string utf8);
    const FontRequest& font() const { return font_; }
    bool setFont(FontRequest font);
    Color color() const { return color_; }
    bool setColor(Color color);

    // The text on a transparent background, rendered by the font engine at `scale` times
    // the font's size, so that it is as sharp as the screen; empty for empty text.
    const Image& image(int scale) const;

private:
    std::string text_;
    FontRequest font_;
    Color color_ = kBlack;
    mutable Image image_;
    mutable int imageScale_ = 0;  // the scale image_ was rendered for; 0: none yet, or stale
};

}  // namespace platform
