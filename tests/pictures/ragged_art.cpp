// Must not compile: the build refuses pixel art whose rows are not all as wide
// as declared, or that has fewer rows than declared. Compiled only by a test.
#include "pictures/pixel_art.h"

#if defined(SHORT_ROW)
constexpr pictures::PixelArt<3, 2> kArt{{"...", ".."}};
#elif defined(MISSING_ROW)
constexpr pictures::PixelArt<3, 3> kArt{{"...", "..."}};
#endif
