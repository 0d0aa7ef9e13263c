// Fonts on Windows, drawn by GDI as native text at the pixel height asked for. A family
// is taken by its own name where Windows has it (a Japanese Windows has the MS faces the
// windows ask for); failing that, the alias's substitute, which the program carries
// (carried_faces.h); failing that, any carried face that has every character. A face
// that lacks a character is never taken, so no text shows a box: with none left, the
// text is left blank.
#include <windows.h>

#include <map>
#include <tuple>

#include "platform/fonts/win32/carried_faces.h"
#include "platform/fonts/win32/gdi_face.h"
#include "platform/gfx/blank_font.h"
#include "platform/gfx/font.h"
#include "platform/gfx/font_text.h"
#include "platform/base/messages.h"

namespace platform {

namespace {

std::vector<FontAlias>& aliases() {
    static std::vector<FontAlias> table;
    return table;
}

std::wstring toWide(std::string_view utf8) { return encodeUtf16<wchar_t>(utf8); }

std::string toUtf8(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    std::string out(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, out.data(), static_cast<int>(out.size()), nullptr, nullptr);
    return out;
}

class GdiFont final : public Font {
public:
    explicit GdiFont(std::unique_ptr<win32::GdiFace> face) : face_(std::move(face)) {}

    Image render(std::string_view utf8, Color color) const override { return face_->render(toWide(utf8), color); }
    int lineHeight() const override { return face_->lineHeight(); }
    int ascent() const override { return face_->ascent(); }
    std::string chosenFamily() const override { return toUtf8(face_->chosenFamily()); }
    bool hasGlyphsFor(std::string_view utf8) const override { return face_->covers(toWide(utf8)); }

private:
    std::unique_ptr<win32::GdiFace> face_;
};

struct Choice {
    std::wstring family;
    FontWeight weight;
    bool carried;  // registered for the process, so not listed: GDI must be seen to take it
};

// The families to try, in order, with the weight each is drawn at.
std::vector<Choice> candidates(const FontRequest& request) {
    std::vector<Choice> out;
    const std::wstring asked = toWide(request.family);
    if (win32::isInstalled(asked)) out.push_back({asked, request.weight, false});
    std::string_view substitute;
    FontWeight weight = request.weight;
    for (const FontAlias& alias : aliases()) {
        if (alias.asked != request.family) continue;
        substitute = alias.substitute;
        if (alias.weight == FontWeight::Bold) weight = FontWeight::Bold;
        break;
    }
    for (const win32::CarriedFace& face : win32::carriedFaces())
        if (face.substitute == substitute) out.push_back({face.family, weight, true});
    for (const win32::CarriedFace& face : win32::carriedFaces())
        if (face.substitute != substitute) out.push_back({face.family, request.weight, true});
    return out;
}

std::shared_ptr<const Font> chooseFont(const FontRequest& request, std::string_view text) {
    win32::registerCarriedFaces();
    const std::wstring wide = toWide(text);
    for (const Choice& choice : candidates(request)) {
        auto face = std::make_unique<win32::GdiFace>(choice.family, request.pixelHeight, choice.weight);
        if ((!choice.carried || face->chosenFamily() == choice.family) && face->covers(wide))
            return std::make_shared<GdiFont>(std::move(face));
    }
    static bool told = false;
    if (!told) {
        told = true;
        printMessage("no face has every character of \"" + std::string(text) + "\"; such text is left blank");
    }
    return makeBlankFont(request.pixelHeight);
}

}  // namespace

void setFontAliases(std::vector<FontAlias> table) { aliases() = std::move(table); }

// Faces are kept for the whole run, by what was asked and the text they must cover: the
// windows show the same few texts again and again.
std::shared_ptr<const Font> Font::open(const FontRequest& request, std::string_view text) {
    FontRequest sized = request;
    sized.pixelHeight = std::max(1, request.pixelHeight);
    static std::map<std::tuple<std::string, int, FontWeight, std::string>, std::shared_ptr<const Font>> fonts;
    auto& font = fonts[{sized.family, sized.pixelHeight, sized.weight, std::string(text)}];
    if (!font) font = chooseFont(sized, text);
    return font;
}

}  // namespace platform
