/*
 * Turns the text art into pixels in two stages. The compiler first decodes each drawing with its
 * legend into a constant array, so a character without a colour stops the build. At run time an
 * accessor copies its array into a function-local static Bitmap on the first call and returns a
 * reference to that same object from then on, so callers need not copy or free it.
 */
#include "pictures/pictures.h"

#include <array>
#include <cassert>

#include "pictures/art/apple.h"
#include "pictures/art/cat.h"
#include "pictures/art/digits_0_to_4.h"
#include "pictures/art/digits_5_to_9.h"
#include "pictures/art/signs.h"
#include "pictures/pixel_art.h"

namespace pictures {

namespace {

constexpr std::uint32_t kWhite = Opaque(255, 255, 255);
constexpr std::uint32_t kBlack = Opaque(0, 0, 0);

constexpr std::array<Ink, 2> kGlyphLegend{{{'.', kClear}, {'#', kWhite}}};

// The body colour is the one entry that varies; outline, clear surround and shine are the same for
// both apples.
constexpr std::array<Ink, 4> AppleLegend(std::uint32_t body) {
    return {{{'.', kClear}, {'k', kBlack}, {'b', body}, {'y', Opaque(255, 255, 0)}}};
}
constexpr auto kRedAppleLegend = AppleLegend(Opaque(255, 0, 0));
constexpr auto kGreenAppleLegend = AppleLegend(Opaque(0, 255, 0));

// Unlike the other legends, '.' is opaque here, so the cat's picture has no transparent pixels.
constexpr std::array<Ink, 6> kCatLegend{{
    {'.', Opaque(0, 128, 0)},     // the board's green
    {'o', Opaque(255, 181, 49)},  // fur
    {'k', kBlack},
    {'p', Opaque(255, 206, 222)},
    {'n', Opaque(210, 105, 30)},  // orange-brown nose
    {'w', kWhite},
}};

// The position is the digit: Digit(d) relies on entry d being the drawing of d.
constexpr std::array<const PixelArt<32, 32>*, 10> kDigitArt{
    &art::kDigit0, &art::kDigit1, &art::kDigit2, &art::kDigit3, &art::kDigit4,
    &art::kDigit5, &art::kDigit6, &art::kDigit7, &art::kDigit8, &art::kDigit9,
};

// Decoded while compiling: see DecodedArt.
constexpr auto kDigitPixels = [] {
    std::array<DecodedArt<32, 32>, 10> digits{};
    for (std::size_t d = 0; d < digits.size(); ++d) digits[d] = DecodeWhileCompiling(*kDigitArt[d], kGlyphLegend);
    return digits;
}();
constexpr auto kPlusPixels = DecodeWhileCompiling(art::kPlus, kGlyphLegend);
constexpr auto kEqualsPixels = DecodeWhileCompiling(art::kEquals, kGlyphLegend);
constexpr auto kRedApplePixels = DecodeWhileCompiling(art::kApple, kRedAppleLegend);
constexpr auto kGreenApplePixels = DecodeWhileCompiling(art::kApple, kGreenAppleLegend);
constexpr auto kCatPixels = DecodeWhileCompiling(art::kCat, kCatLegend);

// Converts the ten digits together, so the first call of Digit pays for the whole set.
std::array<Bitmap, 10> DigitBitmaps() {
    std::array<Bitmap, 10> digits;
    for (std::size_t d = 0; d < digits.size(); ++d) digits[d] = kDigitPixels[d].ToBitmap();
    return digits;
}

}  // namespace

const Bitmap& Digit(int digit) {
    // The caller must keep to 0..9: the value indexes the array directly, and assert is compiled
    // out when NDEBUG is defined.
    assert(digit >= 0 && digit <= 9);
    static const std::array<Bitmap, 10> digits = DigitBitmaps();
    return digits[static_cast<std::size_t>(digit)];
}

const Bitmap& Plus() {
    static const Bitmap plus = kPlusPixels.ToBitmap();
    return plus;
}

const Bitmap& Equals() {
    static const Bitmap equals = kEqualsPixels.ToBitmap();
    return equals;
}

const Bitmap& RedApple() {
    static const Bitmap apple = kRedApplePixels.ToBitmap();
    return apple;
}

const Bitmap& GreenApple() {
    static const Bitmap apple = kGreenApplePixels.ToBitmap();
    return apple;
}

const Bitmap& Empty() {
    // A default Bitmap has zero width and height and no pixels, so at() must not be called on it.
    static const Bitmap empty;
    return empty;
}

const Bitmap& Cat() {
    static const Bitmap cat = kCatPixels.ToBitmap();
    return cat;
}

}  // namespace pictures
