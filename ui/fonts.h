// The fonts the windows ask for, by the names and character heights they were laid out
// with, and the installed faces that stand in for them.
#pragma once

#include "platform/gfx/font.h"

namespace ui::fonts {

inline const char* const kPGothic = "ＭＳ Ｐゴシック";
inline const char* const kGothic = "ＭＳ ゴシック";
inline const char* const kRounded = "FC丸ゴシック体-H";
inline const char* const kHeavyGothic = "ＤＦ平成ゴシック体W9";

inline platform::FontRequest WindowFont() { return {kPGothic, 12, platform::FontWeight::Regular}; }

// Hands the substitutes for the four names above to the windowing layer. Called as the
// windows are built, before any of them draws text.
void InstallAliases();

}  // namespace ui::fonts
