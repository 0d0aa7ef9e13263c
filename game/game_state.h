// The game's variables: one record for the whole run. Flags are integers holding 0 or 1.
#pragma once

#include <array>

#include "game/board.h"

namespace game {

struct GameState {
    int Dragging = 0;     // a tile is held with the mouse
    int DropLeft = 0;     // position of the tile released last
    int DropTop = 0;
    Tile DropTile = Tile::Image2;  // the tile released last; the judge reads its symbol
    int AddendA = 0;      // 1..8 once the first problem is drawn
    int AddendB = 0;      // 1..9 - AddendA
    int LastA = 0;        // the previous problem; 0 before the first
    int LastB = 0;
    int DropBox = 0;      // box (1..5) of the last drop that fell into one; 0 before that
    std::array<int, kBoxCount> BoxDone{};  // BoxDone[n - 1]: box n has received a correct tile
    int AllCorrect = 0;   // all five boxes are done; drives the success sequence
    int SuccessTicks = 0; // timer ticks counted since AllCorrect became 1

    std::array<int, kTileCount> TileLeft = HomeLefts();
    std::array<int, kTileCount> TileTop = HomeTops();
    std::array<Holder, kSlotCount> SlotPicture = EmptySlots();

    int& Left(Tile tile) { return TileLeft[static_cast<int>(tile)]; }
    int& Top(Tile tile) { return TileTop[static_cast<int>(tile)]; }
    int Left(Tile tile) const { return TileLeft[static_cast<int>(tile)]; }
    int Top(Tile tile) const { return TileTop[static_cast<int>(tile)]; }

private:
    static constexpr std::array<int, kTileCount> HomeLefts() {
        std::array<int, kTileCount> lefts{};
        for (int i = 0; i < kTileCount; ++i) lefts[i] = kTiles[i].homeLeft;
        return lefts;
    }
    static constexpr std::array<int, kTileCount> HomeTops() {
        std::array<int, kTileCount> tops{};
        for (int i = 0; i < kTileCount; ++i) tops[i] = kTiles[i].homeTop;
        return tops;
    }
    static constexpr std::array<Holder, kSlotCount> EmptySlots() {
        std::array<Holder, kSlotCount> slots{};
        slots.fill(Holder::Image34);
        return slots;
    }
};

}  // namespace game
