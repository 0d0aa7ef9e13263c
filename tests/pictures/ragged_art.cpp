// Must not compile: the build refuses pixel art whose rows are not all as wide
// as declared, or that has fewer rows than declared, and art decoded while compiling
// with a character its legend lacks. Compiled only by a test.
#include "pictures/pixel_art.h"

#if defined(SHORT_ROW)
constexpr pictures::PixelArt<3, 2> kArt{{"...", ".."}};
#elif defined(MISSING_ROW)
constexpr pictures::PixelArt<3, 3> kArt{{"...", "..."}};
#elif defined(MISSING_INK)
constexpr pictures::PixelArt<3, 1> kArt{{".#."}};
constexpr std::array<pictures::Ink, 1> kLegend{{{'.', pictures::kClear}}};
constexpr auto kDecoded = pictures::DecodeWhileCompiling(kArt, kLegend);
#endif
