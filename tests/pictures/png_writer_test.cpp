// The PNG writer: a valid file layout with the size it was given.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/png_writer.h"

namespace {

// Encodes small and large images and picks the resulting bytes apart by offset: signature and
// header, the stored blocks inside IDAT, and the closing chunk. This helper reads the four-byte
// numbers PNG stores with the highest byte first; the bytes 0, 0, 0, 13 give 13. It does not check
// the offset, so three more bytes must follow it. Each byte is widened to unsigned before the
// large shifts, since a plain byte would become a signed int and 0x89 shifted by 24 would not fit.
std::uint32_t BigEndianAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    return (std::uint32_t{bytes[offset]} << 24) | (std::uint32_t{bytes[offset + 1]} << 16) |
           (std::uint32_t{bytes[offset + 2]} << 8) | bytes[offset + 3];
}

TEST(PngWriter, StartsWithTheSignatureAndAHeaderOfTheGivenSize) {
    const std::vector<std::uint8_t> png = tools::EncodePng(3, 2, std::vector<std::uint32_t>(6, 0xFF008000));
    const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 33 is the 8-byte signature plus the 25-byte IHDR chunk: length 4, type 4, data 13, CRC 4. An
    // assertion, because the reads below would run past the end of a shorter result.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8), signature);
    EXPECT_EQ(BigEndianAt(png, 8), 13u);  // IHDR length
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(BigEndianAt(png, 16), 3u);
    EXPECT_EQ(BigEndianAt(png, 20), 2u);
    EXPECT_EQ(png[24], 8);  // bits per channel
    EXPECT_EQ(png[25], 6);  // RGBA
    // The CRC follows the 13 data bytes that start at 16, and covers the chunk's type and data.
    // The expected value therefore holds only for this 3 x 2 header.
    EXPECT_EQ(BigEndianAt(png, 29), 0x9D74661Au) << "CRC of the IHDR chunk";
}

// More than 64 KiB of scanlines needs several stored blocks; only the last is final.
TEST(PngWriter, SplitsLargeImagesIntoStoredBlocksThatHoldEveryScanline) {
    constexpr int kWidth = 200, kHeight = 100;
    const std::vector<std::uint8_t> png = tools::EncodePng(kWidth, kHeight, std::vector<std::uint32_t>(kWidth * kHeight));
    const std::size_t idat = 8 + 25;  // after the signature and the IHDR chunk
    ASSERT_EQ(std::string(png.begin() + idat + 4, png.begin() + idat + 8), "IDAT");
    std::size_t at = idat + 8 + 2;  // skip the zlib header
    std::size_t stored = 0;
    int blocks = 0;
    bool final_block = false;
    while (!final_block) {
        // The lowest bit of a block's first byte marks the last block, and the loop relies on it
        // to stop.
        final_block = png[at] & 1;
        // Deflate stores a block's length with the low byte first, unlike the chunk fields that
        // BigEndianAt reads.
        const unsigned length = png[at + 1] | (png[at + 2] << 8);
        const unsigned complement = png[at + 3] | (png[at + 4] << 8);
        // The second number is the length with every bit flipped, so the two together must give
        // sixteen ones.
        EXPECT_EQ(length ^ complement, 0xFFFFu);
        stored += length;
        // One byte of block header, two of length and two of complement come before the data.
        at += 5 + length;
        ++blocks;
    }
    // 100 rows of 801 bytes make 80100, and a stored block holds at most 65535, so one is not
    // enough and two suffice.
    EXPECT_EQ(blocks, 2);
    // Each scanline is one filter byte followed by four bytes for each pixel.
    EXPECT_EQ(stored, static_cast<std::size_t>(kHeight) * (1 + 4 * kWidth));
    // The loop leaves `at` on the four-byte checksum that ends the zlib data. Here the length is 2
    // + 2 * 5 + 80100 + 4 = 80116.
    EXPECT_EQ(BigEndianAt(png, idat), at + 4 - (idat + 8)) << "IDAT length covers the blocks and the checksum";
}

TEST(PngWriter, EndsWithTheEndChunk) {
    const std::vector<std::uint8_t> png = tools::EncodePng(1, 1, {0xFFFFFFFF});
    // The end chunk carries no data, so its zero length, type and CRC are the same twelve bytes
    // for any image.
    const std::vector<std::uint8_t> end{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    ASSERT_GE(png.size(), end.size());
    EXPECT_EQ(std::vector<std::uint8_t>(png.end() - 12, png.end()), end);
}

}  // namespace
