// Every picture the game shows, decoded from the text art while compiling, made a
// bitmap on first use and kept for the whole run. Nothing is read from a file.
#pragma once

#include "pictures/bitmap.h"

namespace pictures {

// 32 x 32, white strokes on transparent: the number and sign tiles.
const Bitmap& Digit(int digit);  // 0 to 9
const Bitmap& Plus();
const Bitmap& Equals();

// 32 x 32, transparent around: the counters of the first and second addend.
const Bitmap& RedApple();
const Bitmap& GreenApple();

// 0 x 0: a picture control showing it lets its window's colour through.
const Bitmap& Empty();

// 88 x 72, opaque on the board's green: the "that is right" window's picture.
const Bitmap& Cat();

// The window icons are the apples themselves, the very same bitmaps.
inline const Bitmap& AppIcon() { return RedApple(); }
inline const Bitmap& Form1Icon() { return RedApple(); }
inline const Bitmap& Form2Icon() { return RedApple(); }
inline const Bitmap& Form3Icon() { return GreenApple(); }

}  // namespace pictures
