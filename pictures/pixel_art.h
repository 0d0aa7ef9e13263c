// Pictures written as text: one character per pixel, rows of equal width,
// and a legend that gives each character its colour. The sizes and the
// characters are checked while compiling, so a slip in the art cannot build.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pictures/bitmap.h"

namespace pictures {

// One legend entry: a character of the art and the 0xAARRGGBB pixel it stands for.
struct Ink {
    char symbol;
    std::uint32_t argb;
};

constexpr std::uint32_t Opaque(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return 0xFF000000u | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | std::uint32_t{b};
}
inline constexpr std::uint32_t kClear = 0x00000000u;

namespace detail {
// Never defined as constexpr: reaching one of these while compiling makes the
// compiler stop with the function's name as the message.
void pixel_art_row_has_wrong_width();
void pixel_art_uses_a_character_missing_from_its_legend();
}  // namespace detail

template <std::size_t Width, std::size_t Height>
struct PixelArt {
    std::array<std::string_view, Height> rows;

    // Too few rows leave empty ones behind, so this checks the height as well.
    consteval PixelArt(std::array<std::string_view, Height> art_rows) : rows(art_rows) {
        for (std::string_view row : rows) {
            if (row.size() != Width) detail::pixel_art_row_has_wrong_width();
        }
    }
};

// Art decoded while compiling: the program keeps its pixels as data, and making a
// bitmap of them is one copy, with no character looked up as the program starts.
template <std::size_t Width, std::size_t Height>
struct DecodedArt {
    std::array<std::uint32_t, Width * Height> pixels;

    Bitmap ToBitmap() const { return {static_cast<int>(Width), static_cast<int>(Height), {pixels.begin(), pixels.end()}}; }
};

// For a constexpr variable, so that the compiler does the decoding.
template <std::size_t Width, std::size_t Height, std::size_t Inks>
constexpr DecodedArt<Width, Height> DecodeWhileCompiling(const PixelArt<Width, Height>& art,
                                                         const std::array<Ink, Inks>& legend) {
    DecodedArt<Width, Height> decoded{};
    std::size_t i = 0;
    for (std::string_view row : art.rows) {
        for (char symbol : row) {
            const Ink* ink = legend.data();
            while (ink != legend.data() + Inks && ink->symbol != symbol) ++ink;
            if (ink == legend.data() + Inks) detail::pixel_art_uses_a_character_missing_from_its_legend();
            decoded.pixels[i++] = ink->argb;
        }
    }
    return decoded;
}

}  // namespace pictures
