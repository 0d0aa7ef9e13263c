#include <cstdint>
#include <ostream>

#include "tests/support/board_facts.h"
#include "tests/support/param_name.h"
#include "tests/game/recording_board_view.h"

namespace game::testing {
namespace {

TEST(GameStateTest, StartsEmptyWithTilesHomeOutsideEveryBox) {
    const GameState state;
    for (int value : {state.Dragging, state.DropLeft, state.DropTop, state.AddendA, state.AddendB, state.LastA,
                      state.LastB, state.DropBox, state.AllCorrect, state.SuccessTicks})
        EXPECT_EQ(value, 0);
    for (int done : state.BoxDone) EXPECT_EQ(done, 0);
    for (int i = 0; i < kTileCount; ++i) {
        const board_facts::Tile& home = board_facts::kTiles[i];
        EXPECT_EQ(state.TileLeft[i], home.homeLeft) << home.control;
        EXPECT_EQ(state.TileTop[i], home.homeTop) << home.control;
        EXPECT_EQ(BoxAt(state.TileLeft[i], state.TileTop[i]), 0) << home.control;
    }
    for (Holder picture : state.SlotPicture) EXPECT_EQ(picture, Holder::Image34);
}

// The generator's rule, step by step: seed := seed * 134775813 + 1 (mod 2^32).
std::uint32_t SeedAfterDraws(std::uint32_t seed, int draws) {
    for (int i = 0; i < draws; ++i) seed = seed * 134775813u + 1u;
    return seed;
}

struct DrawCase {
    const char* name;
    TimeOfDay clock;
    std::uint32_t clockSeed;  // milliseconds since midnight
    int lastA, lastB;
    int expectedA, expectedB;
    int pass;  // the pass of the drawing loop that is accepted
};

std::ostream& operator<<(std::ostream& out, const DrawCase& c) {
    return out << c.name << ": previous " << c.lastA << "+" << c.lastB << " -> " << c.expectedA << "+"
               << c.expectedB << " on pass " << c.pass;
}

class WorkedExampleTest : public GameTest, public ::testing::WithParamInterface<DrawCase> {};

// Every pass draws exactly twice, so the seed left behind tells on which pass the
// problem was accepted.
TEST_P(WorkedExampleTest, DrawsTheExpectedProblemOnTheExpectedPass) {
    const DrawCase& c = GetParam();
    now = c.clock;
    state.LastA = c.lastA;
    state.LastB = c.lastB;
    game.BitBtn2Click();
    EXPECT_EQ(state.AddendA, c.expectedA);
    EXPECT_EQ(state.AddendB, c.expectedB);
    EXPECT_EQ(state.LastA, c.expectedA);
    EXPECT_EQ(state.LastB, c.expectedB);
    EXPECT_EQ(random.Seed(), SeedAfterDraws(c.clockSeed, 2 * c.pass));
}

// Each row: clock, its seed, previous problem, the problem drawn, the pass that accepts it.
INSTANTIATE_TEST_SUITE_P(
    Clock, WorkedExampleTest,
    ::testing::Values(DrawCase{"midnight_first", {0, 0, 0, 0}, 0, 0, 0, 1, 1, 1},
                      DrawCase{"midnight_after_1_1", {0, 0, 0, 0}, 0, 1, 1, 3, 5, 3},
                      DrawCase{"noon_first", {12, 34, 56, 789}, 45296789, 0, 0, 4, 2, 1},
                      DrawCase{"noon_after_4_2", {12, 34, 56, 789}, 45296789, 4, 2, 3, 1, 2}),
    test_support::ParamName{});

TEST(RandomSourceTest, SeedIsMillisecondsSinceMidnight) {
    RandomSource random([] { return TimeOfDay{23, 59, 59, 999}; });
    random.SeedFromClock();
    EXPECT_EQ(random.Seed(), 86399999u);
}

// Draw(n) steps the seed to seed * 134775813 + 1 (mod 2^32) and returns the high 32 bits
// of the 64-bit product n * seed. Worked out by hand; the products far past 2^32 check
// that the step wraps and that the draw keeps all 64 bits of its product.
TEST(RandomSourceTest, DrawStepsTheSeedAndScalesItToN) {
    struct Step {
        std::uint32_t seed;
        int n;
        std::uint32_t nextSeed;
        int value;
    };
    const Step steps[] = {
        {0, 8, 1, 0},  // 8 * 1 < 2^32
        // 45296789 * 134775813 + 1 = 6104911563764458, which is 1421410 * 2^32 + 2099557098;
        // 8 * 2099557098 = 16796456784 = 3 * 2^32 + 3911554896.
        {45296789, 8, 2099557098, 3},
        // 2^31 times an odd number is 2^31 (mod 2^32); 8 * (2^31 + 1) = 4 * 2^32 + 8.
        {0x80000000u, 8, 0x80000001u, 4},
        // (2^32 - 1) * 134775813 + 1 = -134775812 (mod 2^32) = 4160191484 = 0.9686... * 2^32.
        {0xFFFFFFFFu, 8, 4160191484u, 7},
        {0xFFFFFFFFu, 9, 4160191484u, 8},
        {0xFFFFFFFFu, 1, 4160191484u, 0},
    };
    for (const Step& s : steps) {
        RandomSource random(s.seed);
        EXPECT_EQ(random.Draw(s.n), s.value) << "seed " << s.seed << ", n " << s.n;
        EXPECT_EQ(random.Seed(), s.nextSeed) << "seed " << s.seed;
    }
}

// Over every possible previous problem and a wide spread of times of day, the new
// problem keeps its sum a single digit and differs from the previous one in both addends.
TEST(NewProblemTest, EveryDrawObeysTheSumAndRepetitionRules) {
    for (int lastA = 1; lastA <= 8; ++lastA) {
        for (int lastB = 1; lastB <= 9 - lastA; ++lastB) {
            for (int ms = 0; ms < 86400000; ms += 86400000 / 997) {
                GameState state;
                RecordingBoardView view;
                RandomSource random([ms] { return FromMilliseconds(ms); });
                Game game(state, view, random);
                state.LastA = lastA;
                state.LastB = lastB;
                game.BitBtn2Click();
                ASSERT_GE(state.AddendA, 1);
                ASSERT_GE(state.AddendB, 1);
                ASSERT_LE(state.AddendA + state.AddendB, 9);
                ASSERT_NE(state.AddendA, lastA);
                ASSERT_NE(state.AddendB, lastB);
            }
        }
    }
}

TEST_F(GameTest, NewProblemResetsTheBoardInOrder) {
    state.BoxDone = {1, 1, 0, 1, 0};
    state.Left(Tile::Image5) = 80;
    now = {0, 0, 0, 0};  // draws 1 + 1
    game.BitBtn2Click();

    // The first row left to right with the plus last, then the second with the equals last.
    const int homeOrder[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 22, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23};
    std::vector<std::string> expected;
    for (int control : homeOrder) {
        const board_facts::Tile& home = board_facts::kTiles[control - 2];
        expected.push_back("PlaceTile(" + std::to_string(control) + "," + std::to_string(home.homeLeft) + "," +
                           std::to_string(home.homeTop) + ")");
    }
    expected.push_back("DrawGrid");
    for (int slot = 1; slot <= 9; ++slot) expected.push_back("ShowSlot(" + std::to_string(slot) + ",Image34)");
    expected.push_back("ShowSlot(1,Image32)");
    expected.push_back("ShowSlot(2,Image33)");
    EXPECT_EQ(view.calls, expected);
    EXPECT_EQ(state.Left(Tile::Image5), 136);
    for (int done : state.BoxDone) EXPECT_EQ(done, 0);
}

struct SlotCase {
    const char* name;
    int a, b;
    const char* slots;  // R red apple, G green apple, . empty; slot 1 first
};

std::ostream& operator<<(std::ostream& out, const SlotCase& c) { return out << c.a << "+" << c.b; }

class SlotPictureTest : public GameTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotPictureTest, ShowsRedThenGreenApples) {
    const SlotCase& c = GetParam();
    StartProblem(c.a, c.b);
    ASSERT_EQ(state.AddendA, c.a);
    ASSERT_EQ(state.AddendB, c.b);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Holder expected = c.slots[slot] == 'R' ? Holder::Image32
                                : c.slots[slot] == 'G' ? Holder::Image33
                                                       : Holder::Image34;
        EXPECT_EQ(state.SlotPicture[slot], expected) << "slot " << slot + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Problems, SlotPictureTest,
                         ::testing::Values(SlotCase{"three_and_four", 3, 4, "RRRGGGG.."},
                                           SlotCase{"five_and_four_fill_every_slot", 5, 4, "RRRRRGGGG"},
                                           SlotCase{"one_and_one", 1, 1, "RG......."},
                                           SlotCase{"eight_and_one", 8, 1, "RRRRRRRRG"}),
                         test_support::ParamName{});

TEST_F(GameTest, NewProblemLeavesTheSequenceAndTheHeldTileFlagAlone) {
    state.AllCorrect = 1;
    state.SuccessTicks = 3;
    state.Dragging = 1;
    state.DropBox = 4;
    state.DropLeft = 250;
    state.DropTop = 100;
    game.BitBtn2Click();
    EXPECT_EQ(state.AllCorrect, 1);
    EXPECT_EQ(state.SuccessTicks, 3);
    EXPECT_EQ(state.Dragging, 1);
    EXPECT_EQ(state.DropBox, 4);
    EXPECT_EQ(state.DropLeft, 250);
    EXPECT_EQ(state.DropTop, 100);
}

}  // namespace
}  // namespace game::testing
