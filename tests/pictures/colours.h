// The picture colours as the game names them, 0xAARRGGBB, for the picture tests.
#pragma once

#include <cstdint>

namespace pictures_test {

inline constexpr std::uint32_t kClear = 0x00000000;
inline constexpr std::uint32_t kWhite = 0xFFFFFFFF;
inline constexpr std::uint32_t kBlack = 0xFF000000;
inline constexpr std::uint32_t kRed = 0xFFFF0000;
inline constexpr std::uint32_t kBrightGreen = 0xFF00FF00;
inline constexpr std::uint32_t kYellow = 0xFFFFFF00;
inline constexpr std::uint32_t kBoardGreen = 0xFF008000;
inline constexpr std::uint32_t kCatOrange = 0xFFFFB531;
inline constexpr std::uint32_t kCatPink = 0xFFFFCEDE;
// Chosen by the art, not named by the game: the nose's orange-brown. (The
// eyes' white catch-lights share kWhite.)
inline constexpr std::uint32_t kCatNose = 0xFFD2691E;

}  // namespace pictures_test
