// Fonts in the web build: the faces the page ships, one for each substitute the program's
// aliases name and one for any other text (web/page.js), measured and drawn by the
// browser (font_web.js). The engine opens only those faces: drawn in a face of the
// browser's own, a text would not look as it does anywhere else.
#include <cstdint>
#include <vector>

#include "platform/fonts/web/page_characters.h"
#include "platform/gfx/font_engine.h"

// The JavaScript half. `face` is the page's name of a face, as webFontFace wrote it;
// `bold` is 0 or 1; metrics are written as width, line height, ascent.
extern "C" {
int webFontFace(const char* family, int covering, char* face, int size);
void webFontMeasure(const char* face, int pixelHeight, int bold, const char* utf8, int* metrics);
void webFontRender(const char* face, int pixelHeight, int bold, const char* utf8, int width, int height,
                   int ascent, std::uint8_t* coverage);
}

namespace platform {

namespace {

struct Metrics {
    int width = 0, lineHeight = 0, ascent = 0;
};

class WebFont final : public Font {
public:
    WebFont(std::string face, int pixelHeight, FontWeight weight)
        : face_(std::move(face)), pixelHeight_(pixelHeight), bold_(weight == FontWeight::Bold) {
        // The line is the face's, whatever the text: any character measures it.
        const Metrics line = measure("あ");
        lineHeight_ = line.lineHeight;
        ascent_ = line.ascent;
    }

    Image render(std::string_view utf8, Color color) const override {
        const std::string text(utf8);
        const int width = text.empty() ? 0 : measure(text).width;
        if (width <= 0) return Image(0, lineHeight_);
        std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * lineHeight_);
        webFontRender(face_.c_str(), pixelHeight_, bold_, text.c_str(), width, lineHeight_, ascent_, coverage.data());
        Image image(width, lineHeight_);
        for (std::size_t i = 0; i < coverage.size(); ++i) image.data()[i] = color.pixel(coverage[i]);
        return image;
    }

    int lineHeight() const override { return lineHeight_; }
    int ascent() const override { return ascent_; }
    std::string chosenFamily() const override { return face_; }
    bool hasGlyphsFor(std::string_view utf8) const override { return web::pageFacesHave(utf8); }

private:
    Metrics measure(const std::string& text) const {
        int metrics[3] = {};
        webFontMeasure(face_.c_str(), pixelHeight_, bold_, text.c_str(), metrics);
        return {metrics[0], metrics[1], metrics[2]};
    }

    std::string face_;
    int pixelHeight_;
    int bold_;  // as the JavaScript half takes it: 0 or 1
    int lineHeight_ = 0;
    int ascent_ = 0;
};

}  // namespace

std::shared_ptr<const Font> openFace(const FaceRequest& request, std::string_view) {
    char face[256] = {};
    const int covering = request.search == FaceSearch::Covering;
    if (!webFontFace(request.family.c_str(), covering, face, sizeof face)) return nullptr;
    return std::make_shared<WebFont>(face, request.pixelHeight, request.weight);
}

}  // namespace platform
