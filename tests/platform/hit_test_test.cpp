// Which control a press reaches: the topmost visible one under the pointer, with the
// position relative to it.
#include <optional>
#include <ostream>

#include "tests/platform/headless_fixture.h"
#include "tests/support/param_name.h"

namespace platform::testing {
namespace {

struct HitCase {
    const char* name;
    Point client;                   // where the press lands, in the main form's client area
    const char* expected;           // the receiving control, or nullptr for none
    Point expectedAt;               // the position it is told
};

std::ostream& operator<<(std::ostream& out, const HitCase& c) {
    return out << c.name << " at " << c.client << " -> " << (c.expected ? c.expected : "nobody");
}

// Bottom to top: "under" (10,10 40x40), "over" (30,30 40x40), a disabled "glass" over
// under's top-left corner (0,0 20x20) and a hidden "cover" over everything.
const HitCase kHitCases[] = {
    {"under_alone", {15, 12}, "under", {5, 2}},
    {"overlap_goes_to_later", {35, 35}, "over", {5, 5}},
    {"over_alone", {69, 69}, "over", {39, 39}},
    {"right_edge_is_outside", {50, 12}, nullptr, {}},
    {"top_left_corner_is_inside", {10, 10}, "under", {0, 0}},
    {"disabled_control_lets_the_press_through", {12, 14}, "under", {2, 4}},
    {"nothing_under_a_disabled_control", {5, 5}, nullptr, {}},
    {"nothing_under_pointer", {200, 200}, nullptr, {}},
};

class HitTest : public HeadlessTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, PressReachesTopmostVisibleControl) {
    const HitCase& c = GetParam();
    std::optional<std::string> receiver;
    Point told;
    const auto record = [&](const char* name) {
        return [&, name](Control&, MouseButton, ShiftState, int x, int y) {
            receiver = name;
            told = {x, y};
        };
    };
    addPicture(main, {10, 10, 40, 40}, kWhite).onMouseDown = record("under");
    addPicture(main, {30, 30, 40, 40}, kBlack).onMouseDown = record("over");
    Picture& glass = addPicture(main, {0, 0, 20, 20}, kBlack);
    glass.onMouseDown = record("glass");
    glass.setEnabled(false);
    Picture& cover = addPicture(main, {0, 0, 464, 281}, kWhite);
    cover.onMouseDown = record("cover");
    cover.setVisible(false);

    driver().press(onMain(c.client.x, c.client.y));

    if (!c.expected) {
        EXPECT_FALSE(receiver) << "reached " << *receiver;
        return;
    }
    EXPECT_EQ(receiver, c.expected);
    EXPECT_EQ(told, c.expectedAt);
}

INSTANTIATE_TEST_SUITE_P(Stacking, HitTest, ::testing::ValuesIn(kHitCases),
                         test_support::ParamName{});

}  // namespace
}  // namespace platform::testing
