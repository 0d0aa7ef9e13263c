// The scale the X desktop asks for, from its Xft.dpi resource: the resource's text read
// as a density (how a density becomes a scale is dpi_scale_test's).
#include <gtest/gtest.h>

#include "platform/backends/sdl/x11_scale.h"

namespace platform {
namespace {

struct DpiCase {
    const char* value;
    int scale;
};

TEST(XftScale, ReadsTheResourceAsADensity) {
    const DpiCase cases[] = {
        {"96", 1}, {"96.0", 1}, {"143.9", 1}, {"144", 2}, {"192", 2}, {"240", 3},
        {"-192", 1}, {"inf", 1}, {"", 1}, {"dpi", 1},
    };
    for (const DpiCase& c : cases) EXPECT_EQ(scaleForXftDpi(c.value), c.scale) << '"' << c.value << '"';
    EXPECT_EQ(scaleForXftDpi(nullptr), 1);
}

}  // namespace
}  // namespace platform
