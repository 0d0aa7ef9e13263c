#include "platform/fonts/desktop/font_render.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "platform/gfx/font_text.h"
#include "platform/base/messages.h"

namespace platform {

static_assert(kPixelOrder == PixelOrder::Argb, "SDL_ttf's lines are copied as ARGB8888 words");

namespace {

// No SDL video is needed, so fonts work in tests without a display.
bool ttfReady() {
    static const bool ready = TTF_Init() == 0;
    return ready;
}

struct FaceCloser {
    void operator()(TTF_Font* face) const { TTF_CloseFont(face); }
};
struct SurfaceFreer {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFreer>;

// SDL_ttf lowers the whole line when a glyph reaches above the ascent; by how much.
int overflowAboveAscent(TTF_Font* face, const std::u32string& text) {
    const int ascent = TTF_FontAscent(face);
    int top = ascent;
    for (char32_t cp : text) {
        int maxy = 0;
        if (TTF_GlyphMetrics32(face, cp, nullptr, nullptr, nullptr, &maxy, nullptr) == 0) {
            top = std::max(top, maxy);
        }
    }
    return top - ascent;
}

// SDL fails here only when short of memory; one line for the whole run, not one per label.
void warnOnceNotDrawn(std::string_view text) {
    static bool warned = false;
    if (warned) return;
    warned = true;
    printMessage("could not draw \"" + std::string(text) + "\" (" + SDL_GetError() +
                 "); text that cannot be drawn is left out");
}

// Copies `height` rows from `firstRow` on, leaving rows past the surface transparent.
// SDL's ARGB8888 is a native-endian 0xAARRGGBB word, the same layout as Pixel.
// Nothing when the pixels cannot be locked.
std::optional<Image> lineFromArgbSurface(SDL_Surface* surface, int firstRow, int height) {
    if (SDL_LockSurface(surface) != 0) return std::nullopt;
    Image image(surface->w, height);
    const int rows = std::min(height, surface->h - firstRow);
    for (int y = 0; y < rows; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) +
                          static_cast<std::ptrdiff_t>(firstRow + y) * surface->pitch;
        std::memcpy(&image.at(0, y), row, sizeof(Pixel) * static_cast<std::size_t>(surface->w));
    }
    SDL_UnlockSurface(surface);
    return image;
}

class TtfFont final : public Font {
public:
    TtfFont(TTF_Font* face, std::string family) : face_(face), family_(std::move(family)) {}

    Image render(std::string_view utf8, Color color) const override {
        const std::string text(utf8);
        if (text.empty()) return Image(0, lineHeight());
        SurfacePtr drawn(TTF_RenderUTF8_Blended(face_.get(), text.c_str(),
                                                SDL_Color{color.r, color.g, color.b, 0xFF}));
        // Null also for text of no width, such as a lone zero-width space: no fault.
        if (!drawn) return Image(0, lineHeight());
        if (drawn->format->format != SDL_PIXELFORMAT_ARGB8888) {
            drawn.reset(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
            if (!drawn) return notDrawn(text);
        }
        // Keep the baseline at ascent(); ink past the face's line (a pixel or two of
        // some descenders) is cut, as a label as high as its font would cut it.
        const int firstRow = overflowAboveAscent(face_.get(), decodeUtf8(utf8));
        std::optional<Image> line = lineFromArgbSurface(drawn.get(), firstRow, lineHeight());
        return line ? std::move(*line) : notDrawn(text);
    }

    int lineHeight() const override { return TTF_FontHeight(face_.get()); }
    int ascent() const override { return TTF_FontAscent(face_.get()); }
    std::string chosenFamily() const override { return family_; }

    bool hasGlyphsFor(std::string_view utf8) const override {
        const std::u32string text = decodeUtf8(utf8);
        return std::all_of(text.begin(), text.end(), [this](char32_t cp) {
            return TTF_GlyphIsProvided32(face_.get(), cp) != 0;
        });
    }

private:
    Image notDrawn(std::string_view text) const {
        warnOnceNotDrawn(text);
        return Image(0, lineHeight());
    }

    std::unique_ptr<TTF_Font, FaceCloser> face_;
    std::string family_;
};

}  // namespace

std::shared_ptr<const Font> openTtfFont(const FaceChoice& choice, int pixelHeight) {
    if (!ttfReady()) return nullptr;
    // At SDL_ttf's default 72 dpi a point is a pixel, so the size is the em in pixels.
    TTF_Font* face = TTF_OpenFontIndex(choice.file.c_str(), pixelHeight, choice.index);
    if (!face) return nullptr;
    // SDL_ttf emboldens only faces that are not bold already.
    if (choice.syntheticBold) TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    return std::make_shared<TtfFont>(face, choice.family);
}

}  // namespace platform
