#include "platform/gfx/blank_font.h"

#include "platform/gfx/font_text.h"

namespace platform {

namespace {

class BlankFont final : public Font {
public:
    explicit BlankFont(int pixelHeight) : em_(pixelHeight) {}

    // Half an em for ASCII, a full em for anything else (kana, kanji, full-width).
    Image render(std::string_view utf8, Color) const override {
        int width = 0;
        for (char32_t cp : decodeUtf8(utf8)) width += cp < 0x80 ? (em_ + 1) / 2 : em_;
        return Image(width, lineHeight());
    }
    int lineHeight() const override { return em_; }
    int ascent() const override { return em_ - em_ / 8; }
    std::string chosenFamily() const override { return {}; }
    bool hasGlyphsFor(std::string_view) const override { return false; }

private:
    int em_;
};

}  // namespace

std::shared_ptr<const Font> makeBlankFont(int pixelHeight) {
    return std::make_shared<BlankFont>(pixelHeight);
}

}  // namespace platform
