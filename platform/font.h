// Fonts chosen by family name through fontconfig and drawn with SDL_ttf.
// Callers never see fontconfig or SDL_ttf: they ask for a family, a pixel height and
// a weight, and get a face that covers every character of the text they will draw.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "image.h"

namespace platform {

enum class FontWeight { Regular, Bold };

// What a control asks for: the face is chosen when its text is drawn.
struct FontRequest {
    std::string family;    // as the windows name it, e.g. "ＭＳ ゴシック"
    int pixelHeight = 12;  // character (em) height in pixels
    FontWeight weight = FontWeight::Regular;  // Bold: synthetic bold where the face has none

    bool operator==(const FontRequest&) const = default;
};

class Font {
public:
    // A face for the family that covers every character of `text`. The program's own
    // alias rules map the families it asks for to installed substitutes; failing that,
    // any face that covers the text. Never fails: with no installed face that covers
    // the text it returns a font that draws nothing, and says so once a run on stderr.
    static std::shared_ptr<const Font> open(const FontRequest& request, std::string_view text);

    virtual ~Font() = default;

    // The text in one line, as the colour with the glyphs' coverage as alpha, on a
    // transparent image as wide as the text and as high as the face's line.
    virtual Image render(std::string_view utf8, Color color) const = 0;
    // The line height and the baseline's distance from the top, in pixels.
    virtual int lineHeight() const = 0;
    virtual int ascent() const = 0;
    // The family of the face actually chosen, e.g. "IPAGothic"; empty when there is none.
    virtual std::string chosenFamily() const = 0;
};

}  // namespace platform
