// A screen's density as the scale the layer draws at: the one rule that X11's Xft.dpi and
// a Windows monitor's dpi both go through.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/base/dpi_scale.h"
#include "tests/support/param_name.h"

namespace platform {
namespace {

struct DpiCase {
    const char* name;
    double dpi;
    int scale;
};

std::ostream& operator<<(std::ostream& out, const DpiCase& c) { return out << c.name; }

// Rounded half up: 144 dpi (150 %) is 2, anything short of it still 1.
const DpiCase kDpiCases[] = {
    {"below_96", 72, 1},
    {"at_96", 96, 1},
    {"at_120", 120, 1},
    {"just_below_half", 143, 1},
    {"a_fraction_below_half", 143.9, 1},
    {"at_144_half", 144, 2},
    {"at_192", 192, 2},
    {"just_below_the_next_half", 239, 2},
    {"at_240_half", 240, 3},
    {"at_288", 288, 3},
    {"at_336_half", 336, 4},
    {"zero_from_a_bad_call", 0, 1},
    {"negative", -192, 1},
    {"not_a_number", std::nan(""), 1},
    {"infinite", std::numeric_limits<double>::infinity(), 1},
    {"past_every_int", 1e300, std::numeric_limits<int>::max()},
};

class DpiScale : public ::testing::TestWithParam<DpiCase> {};

TEST_P(DpiScale, IsDpiOver96RoundedHalfUpAndAtLeastOne) { EXPECT_EQ(scaleForDpi(GetParam().dpi), GetParam().scale); }

INSTANTIATE_TEST_SUITE_P(Densities, DpiScale, ::testing::ValuesIn(kDpiCases), test_support::ParamName{});

}  // namespace
}  // namespace platform
