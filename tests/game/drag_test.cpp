/*
 * Checks how a tile follows the pointer and where it rests when let go. The tests send mouse
 * events to the game in the order press, move, release, then read the tile's place from the shared
 * state and the drawing calls from the recording view. A move counts only after a press, and a
 * release either leaves the tile where it is or sends it home.
 */
#include <ostream>

#include "tests/support/board_facts.h"
#include "tests/support/param_name.h"
#include "tests/game/recording_board_view.h"

namespace game::testing {
namespace {

TEST_F(GameTest, MovesOnlyWhileATileIsHeld) {
    game.TileMouseMove(Tile::Image2, 30, 30);
    EXPECT_TRUE(view.calls.empty());

    game.TileMouseDown(Tile::Image2);
    game.TileMouseMove(Tile::Image2, 30, 20);
    // Pointer positions are relative to the tile's corner, and the tile moves so that its point
    // (16, 16) comes under the pointer: from home at 16, a pointer at 30 gives Left 30, and from
    // 192, a pointer at 20 gives Top 196.
    EXPECT_EQ(state.Left(Tile::Image2), 16 + 30 - 16);
    EXPECT_EQ(state.Top(Tile::Image2), 192 + 20 - 16);
    EXPECT_EQ(view.calls, std::vector<std::string>{"PlaceTile(2,30,196)"});
}

TEST_F(GameTest, PressAndReleaseAtHomeOnlyRedrawsTheGrid) {
    StartProblem(2, 3);
    game.TileMouseDown(Tile::Image23);
    game.TileMouseUp(Tile::Image23);
    EXPECT_EQ(view.calls, std::vector<std::string>{"DrawGrid"});
    EXPECT_EQ(state.Dragging, 0);
    EXPECT_EQ(state.DropLeft, 416);
    EXPECT_EQ(state.DropTop, 232);
}

// A released tile whose centre pixel (16, 16 from its corner) lies off the 464 x 281
// client area goes home; one whose centre is on it stays where it is.
struct ReachCase {
    const char* name;
    int left, top;
    bool staysPut;
};

std::ostream& operator<<(std::ostream& out, const ReachCase& c) {
    return out << "(" << c.left << "," << c.top << ")" << (c.staysPut ? " stays" : " goes home");
}

class ReleaseOutsideTest : public GameTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ReleaseOutsideTest, TileOutOfReachGoesHome) {
    const ReachCase& c = GetParam();
    StartProblem(2, 3);
    DropAt(Tile::Image22, c.left, c.top);
    // Image22's home is (416, 192); the drop position recorded must be the place after any return
    // home, not the point of release.
    const int left = c.staysPut ? c.left : 416;
    const int top = c.staysPut ? c.top : 192;
    EXPECT_EQ(state.Left(Tile::Image22), left);
    EXPECT_EQ(state.Top(Tile::Image22), top);
    EXPECT_EQ(state.DropLeft, left);
    EXPECT_EQ(state.DropTop, top);
    EXPECT_FALSE(view.Form3Shown());
}

// Adding 16 gives the centre: Left 447 puts it on 463, the last of 464 columns, and 448 puts it
// just off. Top 264 puts it on 280, the last of 281 rows. At Left 462 two columns of the tile
// still show, but the centre is at 478, so it goes home.
INSTANTIATE_TEST_SUITE_P(
    Edges, ReleaseOutsideTest,
    ::testing::Values(ReachCase{"left_centre_in", -16, 100, true}, ReachCase{"left_centre_out", -17, 100, false},
                      ReachCase{"right_centre_in", 447, 100, true}, ReachCase{"right_centre_out", 448, 100, false},
                      ReachCase{"top_centre_in", 100, -16, true}, ReachCase{"top_centre_out", 100, -17, false},
                      ReachCase{"bottom_centre_in", 100, 264, true}, ReachCase{"bottom_centre_out", 100, 265, false},
                      ReachCase{"bottom_right_centre_in", 447, 264, true}, ReachCase{"top_left_centre_out", -17, -17, false},
                      ReachCase{"two_columns_left_in", 462, 100, false}, ReachCase{"far_away", -5000, 9000, false}),
    test_support::ParamName{});

TEST_F(GameTest, AnyTileFollowsThePointer) {
    for (int i = 0; i < kTileCount; ++i) {
        const Tile tile = static_cast<Tile>(i);
        game.TileMouseDown(tile);
        game.TileMouseMove(tile, 40, -10);
        EXPECT_EQ(state.Left(tile), board_facts::kTiles[i].homeLeft + 24) << board_facts::kTiles[i].control;
        EXPECT_EQ(state.Top(tile), board_facts::kTiles[i].homeTop - 26) << board_facts::kTiles[i].control;
        game.TileMouseUp(tile);
    }
}

}  // namespace
}  // namespace game::testing
