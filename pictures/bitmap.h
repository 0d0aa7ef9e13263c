// A decoded picture: 32-bit pixels written 0xAARRGGBB, as the art's legends write them.
// Which order a screen wants is the windowing layer's business; the game's images
// convert them as they copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pictures {

struct Bitmap {
    int width = 0;
    int height = 0;
    // Row by row from the top-left, 0xAARRGGBB; alpha 0 is transparent, 0xFF opaque.
    std::vector<std::uint32_t> pixels;

    bool empty() const { return pixels.empty(); }
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

}  // namespace pictures
