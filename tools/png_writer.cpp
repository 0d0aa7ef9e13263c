#include "tools/png_writer.h"

#include <png.h>

#include <bit>
#include <cassert>
#include <fstream>

namespace tools {

namespace {

// A 0xAARRGGBB word lies in memory as B, G, R, A on a little-endian machine and as
// A, R, G, B on a big-endian one, so libpng reads the pixels where they are.
constexpr png_uint_32 kArgbWordFormat = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

}  // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint32_t>& argb) {
    assert(width >= 0 && height >= 0);
    assert(argb.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = kArgbWordFormat;
    // Room for the worst case, so that one pass compresses it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<std::uint8_t> png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, argb.data(), 0, nullptr)) return {};
    png.resize(size);
    return png;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& argb) {
    const std::vector<std::uint8_t> png = EncodePng(width, height, argb);
    if (png.empty()) return false;
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(file);
}

}  // namespace tools
