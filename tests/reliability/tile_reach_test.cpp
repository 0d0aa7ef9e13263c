// Tiles stay within a hand's reach wherever the child leaves them.
#include "tests/ui/program_fixture.h"
#include "tests/support/param_name.h"

namespace ui::testing {
namespace {

using game::Tile;

struct CoverCase {
    const char* name;
    Point corner;  // a control over the tiles, 33 x 33, that shows a picture
};

std::ostream& operator<<(std::ostream& out, const CoverCase& c) { return out << c.name << " at " << c.corner; }

const CoverCase kCovers[] = {
    {"slot1", {24, 24}},  {"slot2", {64, 24}},  {"slot3", {104, 24}}, {"slot4", {144, 24}},   {"slot5", {184, 24}},
    {"slot6", {240, 24}}, {"slot7", {280, 24}}, {"slot8", {320, 24}}, {"slot9", {360, 24}}, {"holder34", {424, 16}},
};

class TileUnderAPicture : public ProgramTest, public ::testing::WithParamInterface<CoverCase> {};

// The plus sign exists once: dropped right under a slot it must still come out, or the
// problem could never be solved.
TEST_P(TileUnderAPicture, CanBePickedUpAgain) {
    const Point corner = GetParam().corner;
    Drag(Tile::Image22, corner.x, corner.y);
    ASSERT_EQ(state().Left(Tile::Image22), corner.x);
    ASSERT_EQ(state().Top(Tile::Image22), corner.y);

    Drag(Tile::Image22, 130, 100);

    EXPECT_EQ(state().Left(Tile::Image22), 130);
    EXPECT_EQ(state().BoxDone[1], 1);
}

INSTANTIATE_TEST_SUITE_P(Covers, TileUnderAPicture, ::testing::ValuesIn(kCovers),
                         test_support::ParamName{});

}  // namespace
}  // namespace ui::testing
