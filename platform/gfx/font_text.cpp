#include "platform/gfx/font_text.h"

#include <cstdint>

namespace platform {

namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// The sequence length a lead byte announces, 0 for a byte that cannot lead.
int sequenceLength(std::uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool isContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Rejects overlong forms, surrogates and values past U+10FFFF.
bool isValidScalar(char32_t cp, int length) {
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return cp >= kSmallest[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

}  // namespace

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<std::uint8_t>(utf8[i]);
        const int length = sequenceLength(lead);
        if (length == 0) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        int taken = 1;
        while (taken < length && i + taken < utf8.size() &&
               isContinuation(static_cast<std::uint8_t>(utf8[i + taken]))) {
            cp = (cp << 6) | (static_cast<std::uint8_t>(utf8[i + taken]) & 0x3F);
            ++taken;
        }
        // A cut-off or malformed sequence counts as one bad character.
        out.push_back(taken == length && isValidScalar(cp, length) ? cp : kReplacement);
        i += taken;
    }
    return out;
}

}  // namespace platform
