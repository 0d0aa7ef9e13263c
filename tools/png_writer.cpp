#include "tools/png_writer.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <fstream>
#include <string_view>

namespace tools {

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const Bytes& data) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void PutBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(Bytes& out, std::string_view type, const Bytes& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t type_start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(out.data() + type_start, out.size() - type_start));
}

// Each row is a filter byte (0, none) followed by its pixels as R, G, B, A.
Bytes Scanlines(int width, int height, const std::vector<std::uint32_t>& argb) {
    Bytes raw;
    raw.reserve(static_cast<std::size_t>(height) * (1 + 4 * static_cast<std::size_t>(width)));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                         static_cast<std::size_t>(x)];
            for (int shift : {16, 8, 0, 24}) raw.push_back(static_cast<std::uint8_t>(p >> shift));
        }
    }
    return raw;
}

// Deflate's bits go out least significant first; Huffman codes most significant first.
class BitWriter {
public:
    explicit BitWriter(Bytes& out) : out_(out) {}
    void put(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) putBit((value >> i) & 1);
    }
    void putCode(std::uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) putBit((code >> i) & 1);
    }
    void flush() {
        if (used_) out_.push_back(pending_);
        pending_ = 0;
        used_ = 0;
    }

private:
    void putBit(std::uint32_t bit) {
        pending_ |= static_cast<std::uint8_t>(bit << used_);
        if (++used_ == 8) flush();
    }
    Bytes& out_;
    std::uint8_t pending_ = 0;
    int used_ = 0;
};

// The fixed literal/length code of deflate.
void PutSymbol(BitWriter& bits, int symbol) {
    if (symbol < 144) bits.putCode(0x30 + symbol, 8);
    else if (symbol < 256) bits.putCode(0x190 + symbol - 144, 9);
    else if (symbol < 280) bits.putCode(symbol - 256, 7);
    else bits.putCode(0xC0 + symbol - 280, 8);
}

constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase{1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,    65,    97,    129,
                                            193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Index of the last base not above `value`.
template <std::size_t N>
int CodeFor(const std::array<int, N>& bases, int value) {
    return static_cast<int>(std::upper_bound(bases.begin(), bases.end(), value) - bases.begin()) - 1;
}

void PutMatch(BitWriter& bits, int length, int distance) {
    const int lengthCode = CodeFor(kLengthBase, length);
    PutSymbol(bits, 257 + lengthCode);
    bits.put(static_cast<std::uint32_t>(length - kLengthBase[lengthCode]), kLengthExtra[lengthCode]);
    const int distanceCode = CodeFor(kDistanceBase, distance);
    bits.putCode(static_cast<std::uint32_t>(distanceCode), 5);
    bits.put(static_cast<std::uint32_t>(distance - kDistanceBase[distanceCode]), kDistanceExtra[distanceCode]);
}

std::size_t MatchLength(const Bytes& raw, std::size_t at, std::size_t distance) {
    if (distance == 0 || distance > at || distance > 32768) return 0;
    const std::size_t limit = std::min<std::size_t>(258, raw.size() - at);
    std::size_t length = 0;
    while (length < limit && raw[at + length] == raw[at + length - distance]) ++length;
    return length;
}

// One fixed-Huffman deflate block in a zlib stream. Pictures and screenshots repeat
// the pixel before and the row above, so those two are the only matches looked for:
// a fraction of the size for a few lines of code.
Bytes CompressedZlib(const Bytes& raw, std::size_t rowBytes) {
    Bytes out{0x78, 0x01};
    BitWriter bits(out);
    bits.put(1, 1);  // final block
    bits.put(1, 2);  // fixed Huffman codes
    for (std::size_t at = 0; at < raw.size();) {
        std::size_t best = 0, bestDistance = 0;
        for (std::size_t distance : {std::size_t{4}, rowBytes}) {
            const std::size_t length = MatchLength(raw, at, distance);
            if (length > best) best = length, bestDistance = distance;
        }
        if (best >= 3) {
            PutMatch(bits, static_cast<int>(best), static_cast<int>(bestDistance));
            at += best;
        } else {
            PutSymbol(bits, raw[at++]);
        }
    }
    PutSymbol(bits, 256);  // end of block
    bits.flush();
    PutBigEndian(out, Adler32(raw));
    return out;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint32_t>& argb) {
    assert(width >= 0 && height >= 0);
    assert(argb.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", CompressedZlib(Scanlines(width, height, argb), 1 + 4 * static_cast<std::size_t>(width)));
    PutChunk(png, "IEND", {});
    return png;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& argb) {
    const Bytes png = EncodePng(width, height, argb);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(file);
}

}  // namespace tools
