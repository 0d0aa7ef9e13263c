// A face as the lookup chooses it and the renderer opens it.
#pragma once

#include <string>

namespace platform {

struct FaceChoice {
    std::string file;
    int index = 0;              // face within a collection file
    std::string family;         // the face's own (first) family name
    bool syntheticBold = false; // bold was asked for and the face has none
};

}  // namespace platform
