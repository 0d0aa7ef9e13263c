// The web build's pixels are in a canvas's byte order, R, G, B, A, so that the page copies
// a surface straight into a canvas; colours and pictures written 0xAARRGGBB land there so.
// The pictures themselves stay 0xAARRGGBB: the game's images convert them as they copy.
// Built with the web build's definition, on its own: the desktop's pixels are 0xAARRGGBB.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "pictures/pixel_art.h"
#include "platform/gfx/image.h"
#include "ui/images.h"

namespace platform {
namespace {

// The bytes of a pixel as they lie in memory.
std::array<std::uint8_t, 4> BytesOf(Pixel pixel) {
    std::array<std::uint8_t, 4> bytes;
    std::memcpy(bytes.data(), &pixel, 4);
    return bytes;
}

TEST(WebPixelOrder, ColoursAndPicturesLieInMemoryAsCanvasBytes) {
    using Bytes = std::array<std::uint8_t, 4>;
    EXPECT_EQ(BytesOf(Color{0x12, 0x34, 0x56}.pixel(0x78)), (Bytes{0x12, 0x34, 0x56, 0x78}));
    EXPECT_EQ(BytesOf(kMaroon.pixel()), (Bytes{128, 0, 0, 255}));
    EXPECT_EQ(BytesOf(pixelFromArgb(0x80FF0000u)), (Bytes{255, 0, 0, 0x80}));
    EXPECT_EQ(pixelFromArgb(0xFF008000u), kGreen.pixel());
}

// A picture decodes as its legend writes it, whatever the build, and becomes canvas bytes
// only as the game copies it into an image.
TEST(WebPixelOrder, PicturesBecomeCanvasBytesAsTheGameCopiesThem) {
    using Bytes = std::array<std::uint8_t, 4>;
    constexpr pictures::PixelArt<2, 1> kArt{{"r."}};
    constexpr std::array<pictures::Ink, 2> kLegend{{{'r', 0xFFFF0000u}, {'.', 0x80123456u}}};
    constexpr auto kDecoded = pictures::DecodeWhileCompiling(kArt, kLegend);
    const pictures::Bitmap bitmap = kDecoded.ToBitmap();
    EXPECT_EQ(bitmap.pixels, (std::vector<std::uint32_t>{0xFFFF0000u, 0x80123456u}));
    const Image image = ui::ToImage(bitmap);
    EXPECT_EQ(BytesOf(image.at(0, 0)), (Bytes{255, 0, 0, 255}));
    EXPECT_EQ(BytesOf(image.at(1, 0)), (Bytes{0x12, 0x34, 0x56, 0x80}));
}

}  // namespace
}  // namespace platform
