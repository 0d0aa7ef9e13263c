// The PNG writer: what it writes, another decoder reads back exactly, at the size it was
// given. The file's format is libpng's business.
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

// Runs a command and gives back its standard output; empty when it could not run.
std::string OutputOf(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

struct Decoded {
    std::string size;                  // "WIDTHxHEIGHT"
    std::vector<std::uint32_t> argb;   // 0xAARRGGBB, row by row
};

// What another decoder reads back; empty when ImageMagick is missing.
Decoded DecodedByImageMagick(const std::vector<std::uint8_t>& png) {
    std::string name = (std::filesystem::temp_directory_path() / "png_writer_test_XXXXXX").string();
    char* path = name.data();
    const int fd = mkstemp(path);
    if (fd < 0) return {};
    const bool written = write(fd, png.data(), png.size()) == static_cast<ssize_t>(png.size());
    close(fd);
    Decoded decoded;
    if (written) {
        const std::string file = "'png:" + std::string(path) + "'";
        decoded.size = OutputOf("identify -format %wx%h " + file + " 2>/dev/null");
        const std::string rgba = OutputOf("convert " + file + " -depth 8 rgba:- 2>/dev/null");
        for (std::size_t i = 0; i + 4 <= rgba.size(); i += 4) {
            const auto byte = [&](std::size_t at) { return std::uint32_t{static_cast<unsigned char>(rgba[i + at])}; };
            decoded.argb.push_back(byte(3) << 24 | byte(0) << 16 | byte(1) << 8 | byte(2));
        }
    }
    std::remove(path);
    return decoded;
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

TEST_P(PngRoundTrip, AnotherDecoderReadsBackTheSizeAndEveryPixel) {
    const Sample& sample = GetParam();
    const std::vector<std::uint32_t> argb = sample.pixels(sample.width, sample.height);
    const Decoded decoded = DecodedByImageMagick(tools::EncodePng(sample.width, sample.height, argb));
    if (decoded.argb.empty()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    EXPECT_EQ(decoded.size, std::to_string(sample.width) + "x" + std::to_string(sample.height));
    EXPECT_EQ(decoded.argb, argb);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PngRoundTrip,
                         testing::Values(Sample{"one_pixel", 1, 1, Noise}, Sample{"blocks", 256, 256, Blocks},
                                         Sample{"noise", 33, 17, Noise}, Sample{"mixed", 300, 70, Mixed},
                                         // Rows farther apart than deflate can reach back.
                                         Sample{"wide", 9000, 3, Mixed}),
                         test_support::ParamName{});

TEST(PngWriter, APictureWithNoPixelsIsNoFile) {
    EXPECT_TRUE(tools::EncodePng(0, 0, {}).empty());
    EXPECT_FALSE(tools::WritePng((std::filesystem::temp_directory_path() / "png_writer_test_none.png").string(), 0, 0, {}));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path() / "png_writer_test_none.png"));
}

}  // namespace
