// Writes the program's icon, the red apple of the pixel art, as a square PNG of the
// given size for the desktop's icon theme. The build makes every size from the one
// picture, so the icons and the window icon can never drift apart.
// Usage: app_icon SIZE OUTPUT.png

#include <cstdio>
#include <cstdlib>

#include "pictures/pictures.h"
#include "tools/nearest_scale.h"
#include "tools/png_writer.h"

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 1 || size > 1024) {
        std::fprintf(stderr, "usage: %s SIZE OUTPUT.png  (SIZE from 1 to 1024)\n", argv[0]);
        return 2;
    }
    const pictures::Bitmap icon = tools::ScaleNearest(pictures::AppIcon(), size, size);
    if (!tools::WritePng(argv[2], icon.width, icon.height, icon.pixels)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
