// The areas a form repaints: kept apart, each pixel in one of them, and together exactly
// the pixels added.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

#include "tests/support/param_name.h"
#include "platform/base/disjoint_rects.h"

namespace platform {
namespace {

// Adds rectangles to a DisjointRects and checks what it holds, by exact lists for chosen cases and
// by counting pixels for random ones. A new area stays whole unless an older one already contains
// it, and older areas are cut back around it. Rectangles are x, y, width, height. `held` is
// compared in order, with the remains of older areas before the newer one, so a change in how
// pieces are cut or ordered fails here even if the same pixels are covered.
struct AddCase {
    const char* name;
    std::vector<Rect> added;
    std::vector<Rect> held;
};

// In the cross, the second area covers rows 4 and 5 of the upright bar. The bar keeps rows 0 to 3
// and 6 to 9, and the new area follows them whole.
const AddCase kAddCases[] = {
    {"nothing_added_holds_nothing", {}, {}},
    {"an_empty_area_adds_nothing", {{5, 5, 0, 9}, {5, 5, 9, -1}}, {}},
    {"far_areas_stay_apart", {{0, 0, 10, 10}, {100, 100, 10, 10}}, {{0, 0, 10, 10}, {100, 100, 10, 10}}},
    {"an_area_inside_another_adds_nothing", {{0, 0, 10, 10}, {2, 2, 3, 3}}, {{0, 0, 10, 10}}},
    {"an_area_over_an_older_one_takes_its_place", {{2, 2, 3, 3}, {0, 0, 10, 10}}, {{0, 0, 10, 10}}},
    {"an_older_area_gives_up_the_overlap", {{0, 0, 10, 10}, {5, 0, 10, 10}}, {{0, 0, 5, 10}, {5, 0, 10, 10}}},
    {"a_cross_leaves_the_bands_above_and_below",
     {{4, 0, 2, 10}, {0, 4, 10, 2}},
     {{4, 0, 2, 4}, {4, 6, 2, 4}, {0, 4, 10, 2}}},
};

class DisjointRectsAdd : public ::testing::TestWithParam<AddCase> {};

TEST_P(DisjointRectsAdd, HoldsTheAreasApart) {
    DisjointRects rects;
    for (Rect area : GetParam().added) rects.add(area);
    EXPECT_EQ(rects.rects(), GetParam().held);
    EXPECT_EQ(rects.empty(), GetParam().held.empty());
}

INSTANTIATE_TEST_SUITE_P(Adds, DisjointRectsAdd, ::testing::ValuesIn(kAddCases), test_support::ParamName{});

TEST(DisjointRects, PastTheMostAreasBecomesTheirBoundingRectangle) {
    DisjointRects rects(3);
    for (int i = 0; i < 3; ++i) rects.add({i * 20, 0, 5, 5});
    EXPECT_EQ(rects.rects().size(), 3u);
    // The fourth separate area exceeds the limit of 3. The bounding rectangle runs from x = 0 to
    // 40 + 5 and from y = 0 to 50 + 5, and also takes in pixels that were never added.
    rects.add({0, 50, 5, 5});
    EXPECT_EQ(rects.rects(), (std::vector<Rect>{{0, 0, 45, 55}}));
}

using Pixels = std::set<std::pair<int, int>>;

// right() and bottom() are the first column and row outside the area. The set ignores a pixel it
// already has, so overlapping areas count once.
void addPixels(Rect area, Pixels& pixels) {
    for (int y = area.y; y < area.bottom(); ++y)
        for (int x = area.x; x < area.right(); ++x) pixels.insert({x, y});
}

// Any run of overlapping areas: no pixel twice, none lost, none gained.
TEST(DisjointRects, EveryPixelAddedIsHeldOnce) {
    // A fixed seed makes a failing run repeat with the same build, so the run number in the
    // message is enough to find it again.
    std::mt19937 random(7);
    // Sizes start at 1, so no area is empty, and the narrow range of places makes overlaps common.
    std::uniform_int_distribution<int> place(0, 30), size(1, 12);
    for (int run = 0; run < 50; ++run) {
        // The high limit keeps the areas from being merged into a bounding rectangle, which would
        // gain pixels and break the comparison below.
        DisjointRects rects(1000);
        Pixels added;
        for (int i = 0; i < 8; ++i) {
            const Rect area{place(random), place(random), size(random), size(random)};
            rects.add(area);
            addPixels(area, added);
        }
        Pixels held;
        std::size_t count = 0;
        for (Rect area : rects.rects()) {
            addPixels(area, held);
            // Adds up whole areas, so a pixel in two of them counts twice here but once in `held`.
            // The two numbers agree only if nothing overlaps.
            count += static_cast<std::size_t>(area.width) * area.height;
        }
        // Set equality catches lost and gained pixels but not overlaps, which is why the count is
        // checked as well.
        ASSERT_EQ(held, added) << "run " << run;
        ASSERT_EQ(count, held.size()) << "run " << run << ": areas overlap";
    }
}

}  // namespace
}  // namespace platform
