#include "platform/gfx/font_resolver.h"

#include <algorithm>

#include "platform/gfx/blank_font.h"

namespace platform {

FontResolver::FontResolver(OpenFace openFace, Warn warn) : openFace_(std::move(openFace)), warn_(std::move(warn)) {}

void FontResolver::setAliases(std::vector<FontAlias> aliases) {
    if (aliases == aliases_) return;
    aliases_ = std::move(aliases);
    answers_.clear();
}

std::shared_ptr<const Font> FontResolver::open(const FontRequest& request, std::string_view text) {
    const int pixelHeight = std::max(1, request.pixelHeight);
    Asked key{request.family, pixelHeight, request.weight, std::string(text)};
    auto found = answers_.find(key);
    if (found == answers_.end()) {
        found = answers_.emplace(std::move(key), resolve(request.family, pixelHeight, request.weight, text)).first;
    }
    return found->second;
}

// The family's own face where the engine has it (the faces the windows were laid out
// with); then the alias's substitute, drawn bold where the alias says so; then whatever
// the engine offers for the text. Each must have every character: boxes in place of the
// characters would tell a child nothing, so with none left the text is left out.
std::shared_ptr<const Font> FontResolver::resolve(const std::string& family, int pixelHeight, FontWeight weight,
                                                  std::string_view text) {
    const FontAlias* alias = aliasFor(family);
    const std::string& preferred = alias ? alias->substitute : family;
    const FontWeight drawn = alias && alias->weight == FontWeight::Bold ? FontWeight::Bold : weight;
    const FaceRequest tries[] = {
        {family, pixelHeight, weight, FaceSearch::Named},
        {preferred, pixelHeight, drawn, FaceSearch::Named},
        {preferred, pixelHeight, drawn, FaceSearch::Covering},
    };
    for (const FaceRequest& tried : tries) {
        // Without an alias the second is the first again, and the engine's answer is kept.
        std::shared_ptr<const Font> font = face(tried, text);
        if (font && font->hasGlyphsFor(text)) return font;
    }
    warnOnce(family, text);
    return makeBlankFont(pixelHeight);
}

std::shared_ptr<const Font> FontResolver::face(const FaceRequest& request, std::string_view text) {
    const bool covering = request.search == FaceSearch::Covering;
    Opened key{request.family, request.pixelHeight, request.weight, request.search,
               covering ? std::string(text) : std::string()};
    auto found = faces_.find(key);
    if (found == faces_.end()) found = faces_.emplace(std::move(key), openFace_(request, text)).first;
    return found->second;
}

// Names are compared as they are, whatever characters they hold; the first entry for a
// name holds.
const FontAlias* FontResolver::aliasFor(const std::string& family) const {
    auto found = std::find_if(aliases_.begin(), aliases_.end(),
                              [&](const FontAlias& alias) { return alias.asked == family; });
    return found == aliases_.end() ? nullptr : &*found;
}

// One line for the whole run, however many texts go without: a system without Japanese
// faces would otherwise repeat it for every label.
void FontResolver::warnOnce(const std::string& family, std::string_view text) {
    if (warned_) return;
    warned_ = true;
    warn_("no installed font can show \"" + std::string(text) + "\" (" + family +
          "); text without a font is left out");
}

}  // namespace platform
