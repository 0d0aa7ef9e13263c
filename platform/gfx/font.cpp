// Font::open over the linked font engine: one resolver, and so one cache, for the run.
#include "platform/gfx/font.h"

#include "platform/base/messages.h"
#include "platform/gfx/font_engine.h"
#include "platform/gfx/font_resolver.h"

namespace platform {

namespace {

FontResolver& resolver() {
    static FontResolver fonts(openFace, printMessage);
    return fonts;
}

}  // namespace

void setFontAliases(std::vector<FontAlias> aliases) { resolver().setAliases(std::move(aliases)); }

std::shared_ptr<const Font> Font::open(const FontRequest& request, std::string_view text) {
    return resolver().open(request, text);
}

}  // namespace platform
