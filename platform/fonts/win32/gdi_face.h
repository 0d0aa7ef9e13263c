// A GDI font at one pixel height and weight, held in a memory DC of its own: what the
// choosing asks of it (coverage) and what drawing asks (metrics, text).
#pragma once

#include <windows.h>

#include <string>

#include "platform/gfx/font.h"

namespace platform::win32 {

class GdiFace {
public:
    GdiFace(const std::wstring& family, int pixelHeight, FontWeight weight);
    ~GdiFace();
    GdiFace(const GdiFace&) = delete;
    GdiFace& operator=(const GdiFace&) = delete;

    // Whether the face itself has a glyph for every character, with no font linking.
    bool covers(const std::wstring& text) const;
    // The family GDI actually chose: a missing one is quietly replaced by another.
    std::wstring chosenFamily() const;

    int lineHeight() const { return metrics_.tmHeight; }
    int ascent() const { return metrics_.tmAscent; }
    // The text in the colour, its glyphs' coverage as alpha, as wide as its ink reaches
    // (the advance, and whatever the last glyph reaches beyond it).
    Image render(const std::wstring& text, Color color) const;

private:
    int inkWidth(const std::wstring& text) const;

    HDC dc_ = nullptr;
    HFONT font_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    TEXTMETRICW metrics_{};
};

// Whether a family by that name is installed (any of its localised names counts).
bool isInstalled(const std::wstring& family);

}  // namespace platform::win32
