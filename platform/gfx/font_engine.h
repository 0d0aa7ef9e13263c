// What the layer asks of a font engine: the one function each engine in platform/fonts/
// defines, chosen when the program is linked. The layer decides which face answers a
// request (font_resolver.h); an engine only opens the face it is asked for, or says it
// has none. Every engine
//   - renders in the build's pixel order (image.h), and answers hasGlyphsFor honestly:
//     the layer takes no face that would draw a box or a stand-in;
//   - is used from the one thread of the layer, which keeps what it opens for the run.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/gfx/font.h"

namespace platform {

enum class FaceSearch {
    // The face of this very family, or a face the engine carries to stand in for that
    // name; none where it has neither, never another family. The text is not looked at:
    // the layer checks the face's coverage, and keeps the face for other texts.
    Named,
    // Whatever face the engine's own fallback offers for the text, the family first
    // where it covers it; none where the engine has no face at all.
    Covering,
};

struct FaceRequest {
    std::string family;
    int pixelHeight = 1;  // the em in pixels, at least 1
    FontWeight weight = FontWeight::Regular;  // Bold: synthetic bold where the face has none
    FaceSearch search = FaceSearch::Named;

    bool operator==(const FaceRequest&) const = default;
};

// Defined by the linked font engine. `text` is what the face is for; only a Covering
// search looks at it. Null: no such face.
std::shared_ptr<const Font> openFace(const FaceRequest& request, std::string_view text);

}  // namespace platform
