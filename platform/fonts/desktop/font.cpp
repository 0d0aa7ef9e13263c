// Font::open: lookups and opened faces are cached for the whole run, since the
// windows open the same few fonts again and again and start-up time counts. Only new
// aliases drop the lookups; opened faces stay.
// Single-threaded, like the rest of the windowing layer.
#include "platform/gfx/font.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/fonts/desktop/font_lookup.h"
#include "platform/fonts/desktop/font_render.h"
#include "platform/gfx/blank_font.h"
#include "platform/base/messages.h"

namespace platform {

namespace {

using ChoiceKey = std::tuple<std::string, FontWeight, std::string>;  // family, weight, text
using FaceKey = std::tuple<std::string, int, int, bool>;                // file, index, size, bold

std::map<ChoiceKey, std::optional<FaceChoice>>& choices() {
    static std::map<ChoiceKey, std::optional<FaceChoice>> cache;
    return cache;
}

const std::optional<FaceChoice>& cachedChoice(const FontRequest& request, std::string_view text) {
    ChoiceKey key{request.family, request.weight, std::string(text)};
    auto found = choices().find(key);
    if (found == choices().end()) {
        found = choices().emplace(std::move(key), findFace(request.family, request.weight, text)).first;
    }
    return found->second;
}

std::shared_ptr<const Font> cachedFace(const FaceChoice& choice, int pixelHeight) {
    static std::map<FaceKey, std::shared_ptr<const Font>> faces;
    FaceKey key{choice.file, choice.index, pixelHeight, choice.syntheticBold};
    auto found = faces.find(key);
    if (found == faces.end()) {
        // A file that will not open is remembered too, as null, so it is tried once.
        found = faces.emplace(std::move(key), openTtfFont(choice, pixelHeight)).first;
    }
    return found->second;
}

// One line for the whole run, however many texts go without: a desktop without Japanese
// fonts would otherwise repeat it for every label.
void warnOnceNoFace(const FontRequest& request, std::string_view text) {
    static bool warned = false;
    if (warned) return;
    warned = true;
    printMessage("no installed font can show \"" + std::string(text) + "\" (" + request.family +
                 "); text without a font is left out");
}

}  // namespace

void setFontAliases(std::vector<FontAlias> aliases) {
    if (useAliases(std::move(aliases))) choices().clear();
}

std::shared_ptr<const Font> Font::open(const FontRequest& request, std::string_view text) {
    const int pixelHeight = std::max(1, request.pixelHeight);
    if (const std::optional<FaceChoice>& choice = cachedChoice(request, text)) {
        // Fontconfig offers its best face even when no face covers the text: boxes in
        // place of the characters would tell a child nothing.
        auto font = cachedFace(*choice, pixelHeight);
        if (font && font->hasGlyphsFor(text)) return font;
    }
    warnOnceNoFace(request, text);
    return makeBlankFont(pixelHeight);
}

}  // namespace platform
