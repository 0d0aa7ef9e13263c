/*
 * Checks what a released tile does to the problem being played. The tests build up from the bare
 * lookup of a box by position, through single judged drops, to runs of drops that share one game
 * state, and end with a whole problem solved in every order. A drop in a box's zone is judged by
 * the tile's symbol: a right one marks the box done, a wrong one shows Form3, and a drop outside
 * the zones is not judged.
 */
#include <algorithm>
#include <array>
#include <ostream>

#include "tests/support/board_facts.h"
#include "tests/support/param_name.h"
#include "tests/game/recording_board_view.h"

namespace game::testing {
namespace {

struct ZoneCase {
    const char* name;
    int left, top;
    // Boxes count from 1; 0 means that the position lies in no zone.
    int box;
};

std::ostream& operator<<(std::ostream& out, const ZoneCase& c) {
    return out << "(" << c.left << "," << c.top << ") -> box " << c.box;
}

class DropZoneTest : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(DropZoneTest, FindsTheBoxStrictlyInsideItsZone) {
    EXPECT_EQ(BoxAt(GetParam().left, GetParam().top), GetParam().box);
}

// Both limits of a zone are exclusive. Left 50 is outside box 1 and 51 inside; 110 belongs to no
// box and 111 to box 2; Top 139 is still inside and 140 is below.
INSTANTIATE_TEST_SUITE_P(Boundaries, DropZoneTest,
                         ::testing::Values(ZoneCase{"box1", 80, 100, 1}, ZoneCase{"between_1_and_2", 110, 100, 0},
                                           ZoneCase{"box2_first", 111, 100, 2}, ZoneCase{"box5_last_top", 320, 139, 5},
                                           ZoneCase{"below_zones", 320, 140, 0}, ZoneCase{"above_zones", 80, 50, 0},
                                           ZoneCase{"box1_first", 51, 51, 1}, ZoneCase{"left_of_box1", 50, 100, 0},
                                           ZoneCase{"box5_last", 349, 100, 5}, ZoneCase{"right_of_box5", 350, 100, 0},
                                           ZoneCase{"between_3_and_4", 230, 100, 0}, ZoneCase{"box4", 289, 51, 4}),
                         test_support::ParamName{});

// Every judged drop below plays the problem 3 + 4 = 7.
struct JudgeCase {
    const char* name;
    Tile tile;
    // Only Left varies: every judged drop is at Top 100, well inside the zones' rows 51 to 139.
    int left;
    int box;
    bool correct;
};

std::ostream& operator<<(std::ostream& out, const JudgeCase& c) {
    // Tile values start at 0 for Image2, so adding 2 gives the control's number: Image5 has the
    // value 3.
    return out << "tile " << static_cast<int>(c.tile) + 2 << " at left " << c.left << " into box " << c.box
               << (c.correct ? " is right" : " is wrong");
}

class JudgeTest : public GameTest, public ::testing::WithParamInterface<JudgeCase> {};

TEST_P(JudgeTest, JudgesByTheReleasedTilesSymbol) {
    const JudgeCase& c = GetParam();
    StartProblem(3, 4);
    DropAt(c.tile, c.left, 100);

    // The box is recorded for a wrong drop as well as a right one. Boxes count from 1 but BoxDone
    // from 0, hence the index less 1.
    EXPECT_EQ(state.DropBox, c.box);
    EXPECT_EQ(state.BoxDone[c.box - 1], c.correct ? 1 : 0);
    EXPECT_EQ(view.Form3Shown(), !c.correct);
    // The last call shows the order of work: a wrong drop ends with Form3 being shown, so no
    // drawing may follow it.
    EXPECT_EQ(view.calls.back(), c.correct ? "DrawGrid" : "SetWindowVisible(Form3,Shown)");
}

// Each digit is on two tiles, numbered digit + 2 in the first row and digit + 12 in the second, so
// 3 is Image5 or Image15 and either is right. A 4 is wrong in box 1 though the problem has a 4:
// the symbol must suit the box it lands in.
INSTANTIATE_TEST_SUITE_P(
    Problem3Plus4, JudgeTest,
    ::testing::Values(JudgeCase{"three_first_row_box1", Tile::Image5, 80, 1, true},
                      JudgeCase{"three_second_row_box1", Tile::Image15, 80, 1, true},
                      JudgeCase{"plus_box2", Tile::Image22, 130, 2, true},
                      JudgeCase{"four_box3", Tile::Image16, 200, 3, true},
                      JudgeCase{"equals_box4", Tile::Image23, 250, 4, true},
                      JudgeCase{"seven_box5", Tile::Image19, 310, 5, true},
                      JudgeCase{"four_box1", Tile::Image6, 80, 1, false},
                      JudgeCase{"digit_in_plus_box", Tile::Image5, 130, 2, false},
                      JudgeCase{"equals_in_plus_box", Tile::Image23, 130, 2, false},
                      JudgeCase{"plus_in_equals_box", Tile::Image22, 250, 4, false},
                      JudgeCase{"three_box3", Tile::Image5, 200, 3, false},
                      JudgeCase{"eight_box5", Tile::Image10, 310, 5, false}),
    test_support::ParamName{});

// A wrong tile released at exactly the Left of a right tile, so that only the symbols
// tell them apart. Each case plays 3 + 4 = 7: it parks the right tile at the middle Left
// of the box's zone but below every zone (Top 160), releases the wrong tile into the box
// at that same Left, then releases the parked right tile into the box at that Left too.
struct SameLeftCase {
    const char* name;
    int box;
    Tile wrong;
    Tile right;
};

std::ostream& operator<<(std::ostream& out, const SameLeftCase& c) {
    return out << "box " << c.box << ": Image" << static_cast<int>(c.wrong) + 2 << " wrong, Image"
               << static_cast<int>(c.right) + 2 << " right";
}

class SameLeftTest : public GameTest, public ::testing::WithParamInterface<SameLeftCase> {};

TEST_P(SameLeftTest, WrongTileIsWrongAndRightTileRightAtTheSameLeft) {
    const SameLeftCase& c = GetParam();
    const board_facts::DropZone& zone = board_facts::kDropZones[c.box - 1];
    // The middle of the zone is strictly inside it, so the same Left serves for the judged drops
    // and, at Top 160, for parking.
    const int left = (zone.leftMin + zone.leftMax) / 2;
    StartProblem(3, 4);

    DropAt(c.right, left, 160);
    // Parking must not be judged, or the later checks would not be about the wrong tile.
    ASSERT_FALSE(view.Form3Shown());
    DropAt(c.wrong, left, 100);
    // Confirms the set-up: if the tiles stood at different Lefts, the case would no longer show
    // that the symbol alone decides.
    ASSERT_EQ(state.Left(c.right), state.Left(c.wrong));
    EXPECT_EQ(state.DropBox, c.box);
    EXPECT_TRUE(view.Form3Shown());
    EXPECT_EQ(state.BoxDone[c.box - 1], 0);

    // Drops the calls recorded for the wrong tile, so that the checks below are about the right
    // tile's release. A box that has had a wrong tile must still accept the right one.
    view.calls.clear();
    DropAt(c.right, left, 100);
    EXPECT_FALSE(view.Form3Shown());
    EXPECT_EQ(state.BoxDone[c.box - 1], 1);
}

INSTANTIATE_TEST_SUITE_P(
    Problem3Plus4, SameLeftTest,
    ::testing::Values(SameLeftCase{"box1_wrong_first_row_4_right_second_row_3", 1, Tile::Image6, Tile::Image15},
                      SameLeftCase{"box1_wrong_second_row_8_right_first_row_3", 1, Tile::Image20, Tile::Image5},
                      SameLeftCase{"box2_wrong_first_row_3_right_plus", 2, Tile::Image5, Tile::Image22},
                      SameLeftCase{"box2_wrong_second_row_equals_right_plus", 2, Tile::Image23, Tile::Image22},
                      SameLeftCase{"box3_wrong_first_row_3_right_second_row_4", 3, Tile::Image5, Tile::Image16},
                      SameLeftCase{"box3_wrong_second_row_7_right_first_row_4", 3, Tile::Image19, Tile::Image6},
                      SameLeftCase{"box4_wrong_first_row_plus_right_equals", 4, Tile::Image22, Tile::Image23},
                      SameLeftCase{"box4_wrong_second_row_2_right_equals", 4, Tile::Image14, Tile::Image23},
                      SameLeftCase{"box5_wrong_first_row_8_right_second_row_7", 5, Tile::Image10, Tile::Image19},
                      SameLeftCase{"box5_wrong_second_row_4_right_first_row_7", 5, Tile::Image16, Tile::Image9}),
    test_support::ParamName{});

TEST_F(GameTest, DropInNoZoneOnlyRedrawsTheGrid) {
    StartProblem(1, 1);
    // Leaves DropBox at 1, so that the next drop can show that a release in no zone does not
    // change it.
    DropAt(FirstRow(1), 80, 100);
    view.calls.clear();

    // Left 110 is the column between boxes 1 and 2. The tile is on the client area, so it stays
    // there instead of going home.
    DropAt(FirstRow(5), 110, 100);
    EXPECT_EQ(view.calls.back(), "DrawGrid");
    EXPECT_FALSE(view.Form3Shown());
    EXPECT_EQ(state.DropBox, 1);
    EXPECT_EQ(state.Left(FirstRow(5)), 110);
}

TEST_F(GameTest, DoneBoxStaysDoneAfterAWrongDropAndARepeat) {
    StartProblem(1, 1);
    DropAt(FirstRow(1), 80, 100);
    // The same right tile is released again a pixel away, still in box 1: a repeat is right again
    // and shows no Form3.
    DropAt(FirstRow(1), 81, 101);
    EXPECT_FALSE(view.Form3Shown());
    DropAt(FirstRow(6), 90, 100);
    EXPECT_TRUE(view.Form3Shown());
    // The wrong drop is reported, yet it does not undo the box.
    EXPECT_EQ(state.BoxDone[0], 1);
}

// The five right drops of 1 + 1 = 2, one per box.
struct Move {
    Tile tile;
    int left;
};
// The two 1s are Image3 and Image13, one from each row, so every box gets a tile of its own.
constexpr std::array<Move, 5> kSolve1Plus1 = {{
    {Tile::Image3, 80}, {Tile::Image22, 130}, {Tile::Image13, 200}, {Tile::Image23, 250}, {Tile::Image4, 310},
}};

TEST_F(GameTest, AllCorrectOnlyWhenTheFifthBoxIsDoneInAnyOrder) {
    // Must start in ascending order: next_permutation steps to the next larger order and returns
    // false after the last, so only a sorted start visits all 120.
    std::array<int, 5> order = {0, 1, 2, 3, 4};
    do {
        StartProblem(1, 1);
        // Drawing a new problem leaves AllCorrect as it was, so the 1 from the order before would
        // fail the first check below.
        state.AllCorrect = 0;
        for (int i = 0; i < 5; ++i) {
            // Checked before each drop, so after 0, 1, 2, 3 and 4 of them: four done boxes are not
            // enough, whichever is missing.
            EXPECT_EQ(state.AllCorrect, 0) << "after " << i << " drops";
            DropAt(kSolve1Plus1[order[i]].tile, kSolve1Plus1[order[i]].left, 100);
        }
        EXPECT_EQ(state.AllCorrect, 1);
        EXPECT_FALSE(view.Form3Shown());
    } while (std::next_permutation(order.begin(), order.end()));
}

}  // namespace
}  // namespace game::testing
