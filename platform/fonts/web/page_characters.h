// The characters the page's faces hold: the build cuts every face to the same list of
// the page's texts (PLATFORM_WEB_FACE_TEXT), and stops if a face lacks one of them.
// Private to the web's font engine.
#pragma once

#include <string_view>

namespace platform::web {

// Whether every character of the text is among them.
bool pageFacesHave(std::string_view utf8);

}  // namespace platform::web
