// A plain 32-bit pixel image in memory: what windows paint into, what pictures
// decode to and what text renders to. Knows no window system.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// A 32-bit word: alpha in the top byte (0 is fully transparent) and the colour channels
// in the order the build's screen takes them, so that a present copies pixels as they
// are. The build chooses the order (PLATFORM_RGBA_PIXELS for 0xAABBGGRR), and each
// backend and font engine asserts the one it copies pixels in.
using Pixel = std::uint32_t;

enum class PixelOrder {
    Argb,  // 0xAARRGGBB: SDL's ARGB8888; bytes B, G, R, A on a little-endian machine
    Abgr,  // 0xAABBGGRR: bytes R, G, B, A on a little-endian machine
};

#ifdef PLATFORM_RGBA_PIXELS
inline constexpr PixelOrder kPixelOrder = PixelOrder::Abgr;
#else
inline constexpr PixelOrder kPixelOrder = PixelOrder::Argb;
#endif
inline constexpr int kRedShift = kPixelOrder == PixelOrder::Abgr ? 0 : 16;
inline constexpr int kBlueShift = kPixelOrder == PixelOrder::Abgr ? 16 : 0;

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;

    constexpr Pixel pixel(std::uint8_t alpha = 0xFF) const {
        return (Pixel{alpha} << 24) | (Pixel{r} << kRedShift) | (Pixel{g} << 8) | (Pixel{b} << kBlueShift);
    }
    friend constexpr bool operator==(Color, Color) = default;
};

// A pixel written as 0xAARRGGBB, as pictures are, in the build's order.
constexpr Pixel pixelFromArgb(std::uint32_t argb) {
    const Color color{static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                      static_cast<std::uint8_t>(argb)};
    return color.pixel(static_cast<std::uint8_t>(argb >> 24));
}

inline constexpr Color kGreen{0, 128, 0};
inline constexpr Color kMaroon{128, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

// Leaves the elements a vector is made with unset, as `new T[n]` does.
template <class T>
struct LeaveUnsetAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = LeaveUnsetAllocator<U>;
    };
    // Only value-initialisation is changed; constructions with arguments go on as usual.
    template <class U>
    void construct(U* at) noexcept {
        ::new (static_cast<void*>(at)) U;
    }
};

class Image {
public:
    struct Unset {};

    Image() = default;
    Image(int width, int height, Pixel fill = 0)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}
    // Pixels left as memory has them, for an image painted whole before it is read: a
    // large one is then written once, not twice.
    Image(int width, int height, Unset)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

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
    std::vector<Pixel, LeaveUnsetAllocator<Pixel>> pixels_;
};

}  // namespace platform
