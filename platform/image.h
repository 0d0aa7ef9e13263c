// A plain 32-bit pixel image in memory: what windows paint into, what pictures
// decode to and what text renders to. Knows nothing of SDL.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// 0xAARRGGBB; alpha 0 is fully transparent.
using Pixel = std::uint32_t;

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;

    constexpr Pixel argb(std::uint8_t alpha = 0xFF) const {
        return (Pixel{alpha} << 24) | (Pixel{r} << 16) | (Pixel{g} << 8) | Pixel{b};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kGreen{0, 128, 0};
inline constexpr Color kMaroon{128, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = 0)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }

    Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Pixel at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Pixel* data() { return pixels_.data(); }
    const Pixel* data() const { return pixels_.data(); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace platform
