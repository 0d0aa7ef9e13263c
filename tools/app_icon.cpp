// Writes the program's icon, the red apple of the pixel art, as a square PNG of the
// given size for the desktop's icon theme and the web page's manifest. The build makes
// every size from the one picture, so the icons and the window icon can never drift apart.
// Usage: app_icon SIZE OUTPUT.png [maskable]
//   maskable: the apple on the board's green, whole and a whole number of times its size,
//   inside the middle circle that launchers may cut such an icon down to.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "pictures/pictures.h"
#include "tools/nearest_scale.h"
#include "tools/png_writer.h"

namespace {

constexpr std::uint32_t kBoardGreen = 0xFF008000;

// The safe zone of a maskable icon is a circle of 80 % of its width: the picture's
// diagonal stays inside it.
pictures::Bitmap Maskable(const pictures::Bitmap& apple, int size) {
    const int factor = std::max(1, static_cast<int>(0.8 * size / (apple.width * std::sqrt(2.0))));
    const pictures::Bitmap scaled = tools::ScaleNearest(apple, apple.width * factor, apple.height * factor);
    pictures::Bitmap icon{size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size) * size, kBoardGreen)};
    const int left = (size - scaled.width) / 2, top = (size - scaled.height) / 2;
    for (int y = 0; y < scaled.height; ++y)
        for (int x = 0; x < scaled.width; ++x)
            if (scaled.at(x, y) >> 24) icon.pixels[static_cast<std::size_t>(top + y) * size + left + x] = scaled.at(x, y);
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    const bool maskable = argc == 4 && std::strcmp(argv[3], "maskable") == 0;
    const int size = argc == 3 || maskable ? std::atoi(argv[1]) : 0;
    if (size < 1 || size > 1024) {
        std::fprintf(stderr, "usage: %s SIZE OUTPUT.png [maskable]  (SIZE from 1 to 1024)\n", argv[0]);
        return 2;
    }
    const pictures::Bitmap& apple = pictures::AppIcon();
    const pictures::Bitmap icon = maskable ? Maskable(apple, size) : tools::ScaleNearest(apple, size, size);
    if (!tools::WritePng(argv[2], icon.width, icon.height, icon.pixels)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
