// A screen's density as the whole-number scale the layer draws at, one rule for every
// window system that states a density (Xft.dpi on X11, a monitor's dpi on Windows).
#pragma once

#include <climits>
#include <limits>

namespace platform {

// dpi / 96 to the nearest whole number, halves up, so that 144 dpi (150 %) gives 2 and
// 143 still 1; never below 1, and 1 for anything that is not a positive number.
constexpr int scaleForDpi(double dpi) {
    if (!(dpi >= 96 * 1.5) || dpi > std::numeric_limits<double>::max()) return 1;  // NaN, infinity
    const double scale = dpi / 96 + 0.5;
    return scale < INT_MAX ? static_cast<int>(scale) : INT_MAX;
}

}  // namespace platform
