// Fonts chosen by family name. Callers ask for a family, a pixel height and a weight,
// and get a face that covers every character of the text they will draw.
//
// This is the layer's second seam, beside the backend's (backend/backend.h): a font
// engine, chosen when the program is linked, as a backend is when the application is
// made. The layer decides which face answers a request, with the program's aliases, one
// cache and one fallback (font_resolver.h); an engine, a folder of platform/fonts/, only
// opens a face (font_engine.h): on the desktop through fontconfig and drawn with SDL_ttf
// (fonts/desktop), in a web build from the faces the page ships, drawn by the browser
// (fonts/web), on Windows through GDI, with the faces the program carries where the
// system lacks one (fonts/win32).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/image.h"

namespace platform {

enum class FontWeight { Regular, Bold };

// What a control asks for: the face is chosen when its text is drawn.
struct FontRequest {
    std::string family;    // as the windows name it, e.g. "ＭＳ ゴシック"
    int pixelHeight = 12;  // character (em) height in pixels
    FontWeight weight = FontWeight::Regular;  // Bold: synthetic bold where the face has none

    bool operator==(const FontRequest&) const = default;
};

// A family the program asks for by name, drawn with an installed substitute.
struct FontAlias {
    std::string asked;       // the name the windows ask for, e.g. "ＭＳ ゴシック"
    std::string substitute;  // an installed family, e.g. "IPAGothic"
    FontWeight weight = FontWeight::Regular;  // Bold: the substitute is drawn bold even when
                                              // Regular is asked, for the names of heavy faces

    bool operator==(const FontAlias&) const = default;
};

// The program's aliases: for a family the system lacks, the substitute to draw with, ahead
// of the system's own font rules; the layer has none of its own. Names are taken
// literally, whatever characters they hold, and the first entry for a name holds. Call
// before the first text is drawn. A later call with another table holds for the fonts
// opened after it; text already drawn keeps its face until its text, font or colour
// changes. Calling again with the same table costs nothing.
void setFontAliases(std::vector<FontAlias> aliases);

class Font {
public:
    // A face for the family that covers every character of `text`: the family's own face
    // where the system has it; failing that, the alias's substitute; failing that, any face
    // that covers the text. Never fails: with no face that covers the text it returns a
    // font that draws nothing (gfx/blank_font.h), and says so once a run on stderr. A
    // pixel height below 1 is taken as 1. The same request, the same text and the same
    // aliases give the same font for the whole run.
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
    // Whether the face itself has a glyph for every character of the text, with no box
    // or empty stand-in; false for the blank font. The layer takes a face only where it is true.
    virtual bool hasGlyphsFor(std::string_view utf8) const = 0;
};

}  // namespace platform
