// Writes the tiles' and the apples' pixel art as a script for the web page's JS floor
// (bench/web/js_floor): each picture as runs of one opaque colour along a row, [x, y,
// length, "#rrggbb"], which the floor draws with fillRect. The very pictures the game
// draws, so both pages paint the same pixels.
// Usage: web_js_floor_art OUTPUT.js
#include <cstdio>
#include <string>

#include "pictures/pictures.h"

namespace {

std::string Runs(const pictures::Bitmap& picture) {
    std::string out = "[";
    char run[64];
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width;) {
            const std::uint32_t pixel = picture.at(x, y);
            int end = x + 1;
            while (end < picture.width && picture.at(end, y) == pixel) ++end;
            if (pixel >> 24 == 0xFF) {
                std::snprintf(run, sizeof run, "[%d,%d,%d,\"#%06x\"],", x, y, end - x, pixel & 0xFFFFFFu);
                out += run;
            }
            x = end;
        }
    }
    return out + "]";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.js\n", argv[0]);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out, "// Written by web_js_floor_art from the game's pixel art.\nconst ART = {\n  digits: [\n");
    for (int digit = 0; digit <= 9; ++digit) std::fprintf(out, "    %s,\n", Runs(pictures::Digit(digit)).c_str());
    std::fprintf(out, "  ],\n  plus: %s,\n  equals: %s,\n", Runs(pictures::Plus()).c_str(), Runs(pictures::Equals()).c_str());
    std::fprintf(out, "  redApple: %s,\n  greenApple: %s,\n};\n", Runs(pictures::RedApple()).c_str(),
                 Runs(pictures::GreenApple()).c_str());
    return std::fclose(out) == 0 ? 0 : 1;
}
