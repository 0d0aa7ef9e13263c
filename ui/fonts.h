// The fonts the windows ask for, by the names and character heights they were laid out with.
#pragma once

#include "platform/font.h"

namespace ui::fonts {

inline const char* const kPGothic = "ＭＳ Ｐゴシック";
inline const char* const kGothic = "ＭＳ ゴシック";
inline const char* const kRounded = "FC丸ゴシック体-H";
inline const char* const kHeavyGothic = "ＤＦ平成ゴシック体W9";

inline platform::FontRequest WindowFont() { return {kPGothic, 12, platform::FontWeight::Regular}; }

}  // namespace ui::fonts
