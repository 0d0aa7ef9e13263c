/*
 * Checks what a timer tick does, mostly in the sequence that follows a solved problem, by calling
 * Timer1Timer by hand. The outcome is read from the state the game leaves and from the ordered
 * calls the view recorded. Those calls pile up, so a test that counts or orders them clears them
 * just before the tick it examines.
 */
#include "tests/game/recording_board_view.h"

namespace game::testing {
namespace {

TEST_F(GameTest, QuietTickOnlyReportsAndRedraws) {
    StartProblem(2, 2);
    game.Timer1Timer();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"ShowStatus(Edit1,0)", "DrawGrid", "ShowStatus(Edit2,0)"}));
}

class SuccessSequenceTest : public GameTest {
protected:
    void Solve1Plus1() {
        StartProblem(1, 1);
        DropAt(FirstRow(1), 80, 100);
        DropAt(Tile::Image22, 130, 100);
        // Both addends are 1 and a tile lies in one box at a time, so the second 1 comes from the
        // second row.
        DropAt(SecondRow(1), 200, 100);
        DropAt(Tile::Image23, 250, 100);
        DropAt(FirstRow(2), 310, 100);
        ASSERT_EQ(state.AllCorrect, 1);
        view.calls.clear();
    }
    // A new problem puts every tile home, so it shows as 22 PlaceTile calls.
    int NewProblems() const {
        int placed = 0;
        // rfind with position 0 tests for a prefix. The division below rounds down: 22 calls give
        // 1, a lone tile going home gives 0.
        for (const auto& call : view.calls) placed += call.rfind("PlaceTile", 0) == 0;
        return placed / kTileCount;
    }
};

struct TickExpectation {
    int successTicks;
    int allCorrect;
    int newProblems;
    bool form2Hidden;
};

TEST_F(SuccessSequenceTest, RunsFiveTicksThenRests) {
    Solve1Plus1();
    const TickExpectation expected[] = {
        {1, 1, 0, false}, {2, 1, 0, false}, {3, 1, 0, false}, {4, 1, 1, false}, {0, 0, 1, true}, {0, 0, 0, false},
    };
    for (int tick = 0; tick < 6; ++tick) {
        SCOPED_TRACE("tick " + std::to_string(tick + 1));
        view.calls.clear();
        game.Timer1Timer();
        const TickExpectation& e = expected[tick];
        EXPECT_EQ(state.SuccessTicks, e.successTicks);
        EXPECT_EQ(state.AllCorrect, e.allCorrect);
        // Edit1 is written before the tick acts and Edit2 after it: on the fifth tick Edit1 still
        // says 1, while AllCorrect ends at 0 and Edit2 says 0.
        EXPECT_EQ(view.calls.front(), "ShowStatus(Edit1," + std::to_string(tick < 5 ? 1 : 0) + ")");
        EXPECT_EQ(view.calls.back(), "ShowStatus(Edit2," + std::to_string(e.successTicks) + ")");
        EXPECT_EQ(view.Count("SetWindowVisible(Form2,Shown)"), tick < 5 ? 1 : 0);
        EXPECT_EQ(view.Count("SetWindowVisible(Form2,Hidden)"), e.form2Hidden ? 1 : 0);
        EXPECT_EQ(NewProblems(), e.newProblems);
    }
}

TEST_F(SuccessSequenceTest, FifthTickShowsStartsAndHidesInThatOrder) {
    Solve1Plus1();
    for (int tick = 0; tick < 4; ++tick) game.Timer1Timer();
    view.calls.clear();
    game.Timer1Timer();
    const auto shown = std::find(view.calls.begin(), view.calls.end(), "SetWindowVisible(Form2,Shown)");
    // The recorded number is the tile's value plus 2, so this is tile 0 put at its home.
    const auto placed = std::find(view.calls.begin(), view.calls.end(), "PlaceTile(2,16,192)");
    const auto hidden = std::find(view.calls.begin(), view.calls.end(), "SetWindowVisible(Form2,Hidden)");
    EXPECT_LT(shown, placed);
    EXPECT_LT(placed, hidden);
    // Were the Hidden call missing, find would give end() and both order checks could still pass.
    EXPECT_NE(hidden, view.calls.end());
}

TEST_F(SuccessSequenceTest, TheProblemPlayedNextDiffersFromTheTickFourOne) {
    Solve1Plus1();
    for (int tick = 0; tick < 4; ++tick) game.Timer1Timer();
    const int tick4A = state.AddendA, tick4B = state.AddendB;
    EXPECT_EQ(state.BoxDone, (std::array<int, 5>{}));
    game.Timer1Timer();
    // Tick 4 has drawn a problem and tick 5 draws another. Both addends must change: 2 + 3
    // followed by 2 + 5 would fail.
    EXPECT_NE(state.AddendA, tick4A);
    EXPECT_NE(state.AddendB, tick4B);
    EXPECT_LE(state.AddendA + state.AddendB, 9);
}

TEST_F(SuccessSequenceTest, DropsBeforeTickFourAreJudgedAgainstTheSolvedProblem) {
    Solve1Plus1();
    game.Timer1Timer();
    DropAt(SecondRow(2), 310, 100);  // the sum 2, still right
    EXPECT_FALSE(view.Form3Shown());
    // A 3 in the first box, which wants 1, is wrong, yet AllCorrect stays 1.
    DropAt(SecondRow(3), 80, 100);
    EXPECT_TRUE(view.Form3Shown());
    EXPECT_EQ(state.AllCorrect, 1);
}

// A tick that starts a new problem while a tile is held puts it home; the next move,
// measured from its home, brings it back under the pointer.
TEST_F(SuccessSequenceTest, HeldTileGoesHomeAndComesBackOnTheNextMove) {
    Solve1Plus1();
    for (int tick = 0; tick < 3; ++tick) game.Timer1Timer();
    game.TileMouseDown(FirstRow(7));
    // Moves are relative to the tile, whose centre is (16, 16), so from its home at (296, 192)
    // this adds 100 and takes away 50.
    game.TileMouseMove(FirstRow(7), 16 + 100, 16 - 50);  // carried to (396, 142)
    game.Timer1Timer();
    EXPECT_EQ(state.Left(FirstRow(7)), 296);
    EXPECT_EQ(state.Top(FirstRow(7)), 192);
    EXPECT_EQ(state.Dragging, 1);
    // The pointer has not moved: relative to the tile's home it now is at (116, -34).
    game.TileMouseMove(FirstRow(7), 396 - 296 + 16, 142 - 192 + 16);
    EXPECT_EQ(state.Left(FirstRow(7)), 396);
    EXPECT_EQ(state.Top(FirstRow(7)), 142);
}

}  // namespace
}  // namespace game::testing
