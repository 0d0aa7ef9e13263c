// The desktop's font engine: fontconfig finds the face's file, SDL_ttf opens it.
#include "platform/fonts/desktop/font_lookup.h"
#include "platform/fonts/desktop/font_render.h"
#include "platform/gfx/font_engine.h"

namespace platform {

std::shared_ptr<const Font> openFace(const FaceRequest& request, std::string_view text) {
    const std::optional<FaceChoice> choice = findFace(request, text);
    return choice ? openTtfFont(*choice, request.pixelHeight) : nullptr;
}

}  // namespace platform
