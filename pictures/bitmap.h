// A decoded picture: 32-bit pixels in memory, laid out as the windows' own
// images are, so a window can wrap one without converting it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pictures {

// A pixel written 0xAARRGGBB, as the art's legends write them, in the order the
// build's screen takes: as it is on the desktop; in the web build (PLATFORM_RGBA_PIXELS),
// 0xAABBGGRR, whose bytes are a canvas's R, G, B, A (platform/gfx/image.h).
constexpr std::uint32_t InScreenOrder(std::uint32_t argb) {
#ifdef PLATFORM_RGBA_PIXELS
    return (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
#else
    return argb;
#endif
}

struct Bitmap {
    int width = 0;
    int height = 0;
    // Row by row from the top-left, in the screen's order (0xAARRGGBB on the desktop);
    // alpha 0 is transparent, 0xFF opaque.
    std::vector<std::uint32_t> pixels;

    bool empty() const { return pixels.empty(); }
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

}  // namespace pictures
