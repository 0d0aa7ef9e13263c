// Fonts in the web build. The program's aliases name a substitute for each family the
// windows ask for; the page ships a face for each substitute and says which (web/page.js);
// the browser measures and draws the text in it (font_web.js). The page ships faces that
// cover every text the program shows, so no lookup by coverage is needed here.
#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "platform/gfx/font.h"

// The JavaScript half. `bold` is 0 or 1; metrics are written as width, line height, ascent.
extern "C" {
void webFontMeasure(const char* family, int pixelHeight, int bold, const char* utf8, int* metrics);
void webFontRender(const char* family, int pixelHeight, int bold, const char* utf8, int width, int height,
                   int ascent, std::uint8_t* coverage);
}

namespace platform {

namespace {

std::vector<FontAlias>& aliases() {
    static std::vector<FontAlias> table;
    return table;
}

struct Metrics {
    int width = 0, lineHeight = 0, ascent = 0;
};

class WebFont final : public Font {
public:
    WebFont(std::string family, int pixelHeight, FontWeight weight)
        : family_(std::move(family)), pixelHeight_(pixelHeight), bold_(weight == FontWeight::Bold) {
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
        webFontRender(family_.c_str(), pixelHeight_, bold_, text.c_str(), width, lineHeight_, ascent_, coverage.data());
        Image image(width, lineHeight_);
        for (std::size_t i = 0; i < coverage.size(); ++i) image.data()[i] = color.pixel(coverage[i]);
        return image;
    }

    int lineHeight() const override { return lineHeight_; }
    int ascent() const override { return ascent_; }
    std::string chosenFamily() const override { return family_; }
    // The page's faces are cut to the program's own texts (web/page_text.txt), and a test
    // holds every text of the windows to that list.
    bool hasGlyphsFor(std::string_view) const override { return true; }

private:
    Metrics measure(const std::string& text) const {
        int metrics[3] = {};
        webFontMeasure(family_.c_str(), pixelHeight_, bold_, text.c_str(), metrics);
        return {metrics[0], metrics[1], metrics[2]};
    }

    std::string family_;
    int pixelHeight_;
    int bold_;  // as the JavaScript half takes it: 0 or 1
    int lineHeight_ = 0;
    int ascent_ = 0;
};

}  // namespace

void setFontAliases(std::vector<FontAlias> table) { aliases() = std::move(table); }

// Faces are kept for the whole run: the windows open the same few again and again.
std::shared_ptr<const Font> Font::open(const FontRequest& request, std::string_view) {
    std::string family = request.family;
    FontWeight weight = request.weight;
    for (const FontAlias& alias : aliases()) {
        if (alias.asked != request.family) continue;
        family = alias.substitute;
        if (alias.weight == FontWeight::Bold) weight = FontWeight::Bold;
        break;
    }
    const int pixelHeight = std::max(1, request.pixelHeight);
    static std::map<std::tuple<std::string, int, FontWeight>, std::shared_ptr<const Font>> faces;
    auto& face = faces[{family, pixelHeight, weight}];
    if (!face) face = std::make_shared<WebFont>(family, pixelHeight, weight);
    return face;
}

}  // namespace platform
