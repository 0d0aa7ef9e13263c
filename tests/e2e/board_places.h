// The board's places on the screen for whatever plays it from outside: the tiles' homes
// and the boxes' drop points from the board's facts, in layout pixels of the board's
// client area, and the colours that tell its windows apart.
#pragma once

#include <cstdint>

#include "tests/support/board_facts.h"
#include "tests/e2e/x_session.h"

namespace e2e {

namespace facts = board_facts;
using facts::kAppleGreen;
using facts::kAppleRed;
using facts::kCatOrange;
using facts::kWhite;

inline constexpr std::uint32_t kBoardGreen = facts::kMainWindow.colour;
inline constexpr std::uint32_t kMaroon = facts::kFeedbackWindows[1].colour;

// Tiles by their place in the facts: the first row's digits 0..9, the second row's,
// then the plus and the equals sign.
inline Point Home(int tile) { return {facts::kTiles[tile].homeLeft, facts::kTiles[tile].homeTop}; }
inline Point FirstRowHome(int digit) { return Home(digit); }
inline Point SecondRowHome(int digit) { return Home(10 + digit); }
inline const Point kPlusHome = Home(20), kEqualsHome = Home(21);

// Where a tile's top-left corner goes to drop it into box 1..5.
inline Point IntoBox(int box) { return {facts::kBoxDrops[box - 1].left, facts::kBoxDrops[box - 1].top}; }

// A digit that does not belong in box 1 of a problem whose first addend is `a`.
inline int WrongFirstDigit(int a) { return a % 9 + 1; }

}  // namespace e2e
