// The layer's tests draw text with this font engine in place of a real one: every
// character a solid box of the colour, an em high and half an em wide for ASCII, a whole
// em for anything else. Where the text lands is plain to see, and no font is installed.
#include "platform/gfx/font_engine.h"
#include "platform/gfx/font_text.h"

namespace platform {

namespace {

class BoxFont final : public Font {
public:
    explicit BoxFont(int em) : em_(em) {}

    Image render(std::string_view utf8, Color color) const override {
        int width = 0;
        for (char32_t cp : decodeUtf8(utf8)) width += cp < 0x80 ? (em_ + 1) / 2 : em_;
        return Image(width, em_, color.pixel());
    }
    int lineHeight() const override { return em_; }
    int ascent() const override { return em_; }
    std::string chosenFamily() const override { return "boxes"; }
    bool hasGlyphsFor(std::string_view) const override { return true; }

private:
    int em_;
};

}  // namespace

// Every family is here, and has every character.
std::shared_ptr<const Font> openFace(const FaceRequest& request, std::string_view) {
    return std::make_shared<BoxFont>(request.pixelHeight);
}

}  // namespace platform
