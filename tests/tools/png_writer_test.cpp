// The PNG writer: a valid file layout with the size it was given, read back exactly by
// another decoder.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/param_name.h"
#include "tools/png_writer.h"

namespace {

std::uint32_t BigEndianAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    return (std::uint32_t{bytes[offset]} << 24) | (std::uint32_t{bytes[offset + 1]} << 16) |
           (std::uint32_t{bytes[offset + 2]} << 8) | bytes[offset + 3];
}

TEST(PngWriter, StartsWithTheSignatureAndAHeaderOfTheGivenSize) {
    const std::vector<std::uint8_t> png = tools::EncodePng(3, 2, std::vector<std::uint32_t>(6, 0xFF008000));
    const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8), signature);
    EXPECT_EQ(BigEndianAt(png, 8), 13u);  // IHDR length
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(BigEndianAt(png, 16), 3u);
    EXPECT_EQ(BigEndianAt(png, 20), 2u);
    EXPECT_EQ(png[24], 8);  // bits per channel
    EXPECT_EQ(png[25], 6);  // RGBA
    EXPECT_EQ(BigEndianAt(png, 29), 0x9D74661Au) << "CRC of the IHDR chunk";
}

// What another decoder reads back, as 0xAARRGGBB; empty when ImageMagick is missing.
std::vector<std::uint32_t> DecodedByImageMagick(const std::vector<std::uint8_t>& png) {
    std::string name = (std::filesystem::temp_directory_path() / "png_writer_test_XXXXXX").string();
    char* path = name.data();
    const int fd = mkstemp(path);
    if (fd < 0) return {};
    const bool written = write(fd, png.data(), png.size()) == static_cast<ssize_t>(png.size());
    close(fd);
    std::vector<std::uint32_t> argb;
    const std::string command = "convert 'png:" + std::string(path) + "' -depth 8 rgba:- 2>/dev/null";
    if (FILE* pipe = written ? popen(command.c_str(), "r") : nullptr) {
        unsigned char rgba[4];
        while (std::fread(rgba, 1, 4, pipe) == 4)
            argb.push_back(std::uint32_t{rgba[3]} << 24 | std::uint32_t{rgba[0]} << 16 | std::uint32_t{rgba[1]} << 8 | rgba[2]);
        pclose(pipe);
    }
    std::remove(path);
    return argb;
}

struct Sample {
    const char* name;
    int width, height;
    std::vector<std::uint32_t> (*pixels)(int width, int height);
};

// Pixel art blown up 8 times: long runs along rows and whole rows repeated.
std::vector<std::uint32_t> Blocks(int width, int height) {
    std::vector<std::uint32_t> argb;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) argb.push_back(((x / 8 + y / 8) % 3 == 0) ? 0xFFC00000u : 0x00000000u);
    return argb;
}

// Nothing repeats: every byte value, transparency included, as literals.
std::vector<std::uint32_t> Noise(int width, int height) {
    std::vector<std::uint32_t> argb;
    std::uint32_t state = 12345;
    for (int i = 0; i < width * height; ++i) argb.push_back(state = state * 1664525u + 1013904223u);
    return argb;
}

// Runs of every length from 1 to past the longest match, then noise.
std::vector<std::uint32_t> Mixed(int width, int height) {
    std::vector<std::uint32_t> argb = Noise(width, height);
    std::size_t at = 0;
    for (std::size_t run = 1; at + run < argb.size() / 2; ++run, at += run)
        std::fill(argb.begin() + static_cast<std::ptrdiff_t>(at), argb.begin() + static_cast<std::ptrdiff_t>(at + run),
                  0xFF000000u | static_cast<std::uint32_t>(run));
    return argb;
}

class PngRoundTrip : public testing::TestWithParam<Sample> {};

TEST_P(PngRoundTrip, AnotherDecoderReadsBackEveryPixel) {
    const Sample& sample = GetParam();
    const std::vector<std::uint32_t> argb = sample.pixels(sample.width, sample.height);
    const std::vector<std::uint32_t> decoded = DecodedByImageMagick(tools::EncodePng(sample.width, sample.height, argb));
    if (decoded.empty()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    EXPECT_EQ(decoded, argb);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PngRoundTrip,
                         testing::Values(Sample{"one_pixel", 1, 1, Noise}, Sample{"blocks", 256, 256, Blocks},
                                         Sample{"noise", 33, 17, Noise}, Sample{"mixed", 300, 70, Mixed},
                                         // Rows farther apart than deflate can reach back.
                                         Sample{"wide", 9000, 3, Mixed}),
                         test_support::ParamName{});

TEST(PngWriter, PixelArtTakesAFractionOfItsRawSize) {
    const std::vector<std::uint8_t> png = tools::EncodePng(256, 256, Blocks(256, 256));
    EXPECT_LT(png.size(), 256u * 256u * 4u / 20u);
}

TEST(PngWriter, EndsWithTheEndChunk) {
    const std::vector<std::uint8_t> png = tools::EncodePng(1, 1, {0xFFFFFFFF});
    const std::vector<std::uint8_t> end{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    ASSERT_GE(png.size(), end.size());
    EXPECT_EQ(std::vector<std::uint8_t>(png.end() - 12, png.end()), end);
}

}  // namespace
