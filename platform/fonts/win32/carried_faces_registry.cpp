#include <windows.h>

#include "platform/fonts/win32/carried_faces.h"
#include "platform/base/messages.h"

namespace platform::win32 {

// Private to the process: nothing is installed, and nothing is left behind at exit.
void registerCarriedFaces() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    for (const CarriedFace& face : carriedFaces()) {
        DWORD count = 0;
        if (!AddFontMemResourceEx(const_cast<unsigned char*>(face.file.data()), static_cast<DWORD>(face.file.size()),
                                  nullptr, &count))
            printMessage("cannot register the carried face for " + std::string(face.substitute));
    }
}

}  // namespace platform::win32
