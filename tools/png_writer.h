// PNG files of pictures, icons and screenshots, as 8-bit RGBA, through libpng.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// The whole file in memory; empty when libpng refuses the picture (no pixels at all).
// `argb` holds width * height pixels, row by row, 0xAARRGGBB as the windows and
// pictures keep them.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint32_t>& argb);

// Writes EncodePng's bytes to `path`; false when there are none or the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& argb);

}  // namespace tools
