// The board's tables held against the facts written out independently of them.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>

#include "tests/support/board_facts.h"
#include "game/board.h"

namespace game::testing {
namespace {

Symbol SymbolOf(char fact) {
    if (fact == '+') return Symbol::Plus;
    if (fact == '=') return Symbol::Equals;
    return DigitSymbol(fact - '0');
}

// The homes are held against the facts through GameState's start (new_problem_test.cpp).
TEST(BoardTest, EveryTileHasItsSymbol) {
    ASSERT_EQ(kTileCount, static_cast<int>(board_facts::kTiles.size()));
    for (int i = 0; i < kTileCount; ++i)
        EXPECT_EQ(Entry(static_cast<Tile>(i)).symbol, SymbolOf(board_facts::kTiles[i].symbol))
            << board_facts::kTiles[i].control;
}

TEST(BoardTest, SlotsStandWhereTheFactsPutThem) {
    ASSERT_EQ(kSlotCount, static_cast<int>(board_facts::kSlots.size()));
    for (int slot = 0; slot < kSlotCount; ++slot) {
        EXPECT_EQ(kSlotLeft[slot], board_facts::kSlots[slot].left) << board_facts::kSlots[slot].control;
        EXPECT_EQ(kSlotTop, board_facts::kSlots[slot].top) << board_facts::kSlots[slot].control;
    }
}

TEST(BoardTest, GridLinesAreTheFactsLines) {
    EXPECT_EQ(kGridPenWidth, board_facts::kGridPenWidth);
    ASSERT_EQ(kGridLines.size(), board_facts::kGridLines.size());
    for (std::size_t i = 0; i < kGridLines.size(); ++i) {
        const Line& line = kGridLines[i];
        const board_facts::Line& fact = board_facts::kGridLines[i];
        EXPECT_EQ((std::array{line.x1, line.y1, line.x2, line.y2}), (std::array{fact.x1, fact.y1, fact.x2, fact.y2}))
            << "line " << i;
    }
}

// Every point of the client area and a pixel around it: in the box whose zone holds it
// strictly inside, or in none.
TEST(BoardTest, BoxAtFollowsTheDropZonesAtEveryPoint) {
    for (int top = -1; top <= board_facts::kClientHeight; ++top) {
        for (int left = -1; left <= board_facts::kClientWidth; ++left) {
            int expected = 0;
            for (const board_facts::DropZone& zone : board_facts::kDropZones)
                if (zone.leftMin < left && left < zone.leftMax && zone.topMin < top && top < zone.topMax)
                    expected = zone.box;
            ASSERT_EQ(BoxAt(left, top), expected) << "(" << left << "," << top << ")";
        }
    }
}

}  // namespace
}  // namespace game::testing
