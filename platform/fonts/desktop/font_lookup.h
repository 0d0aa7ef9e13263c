// Finding a font file through fontconfig. Private to the desktop's font engine.
#pragma once

#include <optional>
#include <string_view>

#include "platform/fonts/desktop/face_choice.h"
#include "platform/gfx/font_engine.h"

namespace platform {

// Named: the installed face of that family, by any of its names; nothing where the
// system rules would give another family. Covering: fontconfig's best face for the
// text, the family first among those that cover it, and its best face even where none
// does. Nothing when fontconfig finds no face at all.
std::optional<FaceChoice> findFace(const FaceRequest& request, std::string_view text);

}  // namespace platform
