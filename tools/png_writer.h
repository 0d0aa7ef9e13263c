// A small PNG writer for pictures, icons and screenshots: RGBA, deflated with
// fixed Huffman codes, standard library only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// The whole file in memory. `argb` holds width * height pixels, row by row,
// 0xAARRGGBB as the windows and pictures keep them.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint32_t>& argb);

// Writes EncodePng's bytes to `path`; false when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& argb);

}  // namespace tools
