// The counting apple, drawn once for both colours: '.' clear, 'k' black
// outline and stem, 'b' the body, whose colour the legend supplies, 'y' yellow shine.
#pragma once

#include "pictures/pixel_art.h"

namespace pictures::art {

// Both apple colours are decoded from these rows, so a change to the shape shows in both. Row r,
// column c becomes pixel r * 32 + c: row 9 starts its outline at column 7, pixel 295, and its body
// at column 9, pixel 297, which is 0xFFFF0000 in the red apple and 0xFF00FF00 in the green one. A
// new character here needs an entry in AppleLegend, or the decoding stops the build.
inline constexpr PixelArt<32, 32> kApple{{
    "................................",
    "................................",
    "................................",
    ".................kk.............",
    ".................kk.............",
    "................kk..............",
    "................kk..............",
    "...............kk...............",
    ".........kkkk..kk..kkkk.........",
    ".......kkbbbbk.kk.kbbbbkk.......",
    "......kbbbbbbbkkkkbbbbbbbk......",
    ".....kbbbbbbbbbkkbbbbyybbbk.....",
    "....kbbbbbbbbbbbbbbbbbyyybbk....",
    "....kbbbbbbbbbbbbbbbbbbyyybk....",
    "...kbbbbbbbbbbbbbbbbbbbbyybbk...",
    "...kbbbbbbbbbbbbbbbbbbbbbybbk...",
    "...kbbbbbbbbbbbbbbbbbbbbbbbbk...",
    "...kbbbbbbbbbbbbbbbbbbbbbbbbk...",
    "..kbbbbbbbbbbbbbbbbbbbbbbbbbbk..",
    "..kbbbbbbbbbbbbbbbbbbbbbbbbbbk..",
    "..kbbbbbbbbbbbbbbbbbbbbbbbbbbk..",
    "...kbbbbbbbbbbbbbbbbbbbbbbbbk...",
    "...kbbbbbbbbbbbbbbbbbbbbbbbbk...",
    "...kbbbbbbbbbbbbbbbbbbbbbbbbk...",
    "....kbbbbbbbbbbbbbbbbbbbbbbk....",
    "....kbbbbbbbbbbbbbbbbbbbbbbk....",
    ".....kbbbbbbbbbbbbbbbbbbbbk.....",
    "......kbbbbbbbbbbbbbbbbbbk......",
    ".......kkbbbbbbbbbbbbbbkk.......",
    ".........kkbbbkkkkbbbkk.........",
    "...........kkk....kkk...........",
    "................................",
}};

}  // namespace pictures::art
