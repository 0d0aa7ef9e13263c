// Choosing a font file through fontconfig, with the program's family aliases.
// Private to the font code.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts/desktop/face_choice.h"
#include "platform/gfx/font.h"

namespace platform {

// The aliases lookups apply from now on; whether they differ from those before.
bool useAliases(std::vector<FontAlias> aliases);

// The best installed face for `family` that covers every character of `text`:
// the aliased substitute when it covers the text, else whichever face fontconfig
// ranks best among those that do. Nothing when fontconfig finds no face at all.
std::optional<FaceChoice> findFace(const std::string& family, FontWeight weight, std::string_view text);

}  // namespace platform
