// The board: its domain types (tiles, symbols, counter slots, picture holders, answer
// boxes), their fixed tables, the drop-zone rule and the grid lines. Coordinates are
// pixels in the main window's client area, origin at the top-left, y growing downward;
// a position is a top-left corner.
#pragma once

#include <array>

namespace game {

// The client area of the main window.
inline constexpr int kClientWidth = 464;
inline constexpr int kClientHeight = 281;

// Every tile and slot is a 33 x 33 picture control.
inline constexpr int kControlSize = 33;

// The 22 movable tiles, named after their controls, in stacking order (later over earlier).
enum class Tile {
    Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image10, Image11,
    Image12, Image13, Image14, Image15, Image16, Image17, Image18, Image19, Image20, Image21,
    Image22, Image23,
};
inline constexpr int kTileCount = 22;

enum class Symbol { Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Plus, Equals };

constexpr Symbol DigitSymbol(int digit) { return static_cast<Symbol>(digit); }

// A tile's symbol and its home position.
struct TileLayout {
    Symbol symbol;
    int homeLeft;
    int homeTop;
};

inline constexpr int kFirstRowTop = 192;
inline constexpr int kSecondRowTop = 232;
constexpr int DigitHomeLeft(int digit) { return 16 + 40 * digit; }

// Indexed by Tile. The two tiles of digit d are Image(2+d) in the first row and Image(12+d) in the second.
inline constexpr std::array<TileLayout, kTileCount> kTiles = [] {
    std::array<TileLayout, kTileCount> tiles{};
    for (int d = 0; d <= 9; ++d) {
        tiles[d] = {DigitSymbol(d), DigitHomeLeft(d), kFirstRowTop};
        tiles[10 + d] = {DigitSymbol(d), DigitHomeLeft(d), kSecondRowTop};
    }
    tiles[20] = {Symbol::Plus, 416, kFirstRowTop};
    tiles[21] = {Symbol::Equals, 416, kSecondRowTop};
    return tiles;
}();

// A tile's row of kTiles: its symbol and its home.
constexpr const TileLayout& Entry(Tile tile) { return kTiles[static_cast<int>(tile)]; }

// The order in which the tiles are put home: the first row left to right, then the second.
inline constexpr std::array<Tile, kTileCount> kHomeOrder = {
    Tile::Image2, Tile::Image3, Tile::Image4, Tile::Image5, Tile::Image6, Tile::Image7,
    Tile::Image8, Tile::Image9, Tile::Image10, Tile::Image11, Tile::Image22,
    Tile::Image12, Tile::Image13, Tile::Image14, Tile::Image15, Tile::Image16, Tile::Image17,
    Tile::Image18, Tile::Image19, Tile::Image20, Tile::Image21, Tile::Image23,
};

// The nine counter slots, slot 1 first. A wider gap after slot 5 splits them into five and four.
enum class Slot { Image1, Image24, Image25, Image26, Image27, Image28, Image29, Image30, Image31 };
inline constexpr int kSlotCount = 9;
inline constexpr int kSlotTop = 24;
inline constexpr std::array<int, kSlotCount> kSlotLeft = {24, 64, 104, 144, 184, 240, 280, 320, 360};

// Hidden controls whose pictures are copied into the slots.
enum class Holder {
    Image32,  // red apple: counts the first addend
    Image33,  // green apple: counts the second addend
    Image34,  // the empty picture
};

// What an answer box wants to receive.
enum class Expects { AddendA, Plus, AddendB, Equals, Sum };

// What an answer box expects and its drop zone. A tile counts as dropped into a box when
// its top-left corner lies strictly inside the zone: the box shifted 20 pixels left, from
// 30 above its top to 10 above its bottom; the Top range is the same for every box.
struct AnswerBox {
    Expects expects;
    int zoneLeftMin;  // exclusive
    int zoneLeftMax;  // exclusive
};
inline constexpr int kBoxCount = 5;
inline constexpr int kZoneTopMin = 50;   // exclusive
inline constexpr int kZoneTopMax = 140;  // exclusive

// Box n (1..5) is kBoxes[n - 1].
inline constexpr std::array<AnswerBox, kBoxCount> kBoxes = {{
    {Expects::AddendA, 50, 110},
    {Expects::Plus, 110, 170},
    {Expects::AddendB, 170, 230},
    {Expects::Equals, 230, 290},
    {Expects::Sum, 290, 350},
}};

// The box (1..5) whose drop zone holds the point, or 0 for none.
constexpr int BoxAt(int left, int top) {
    if (top <= kZoneTopMin || top >= kZoneTopMax) return 0;
    for (int box = 1; box <= kBoxCount; ++box) {
        const AnswerBox& entry = kBoxes[box - 1];
        if (left > entry.zoneLeftMin && left < entry.zoneLeftMax) return box;
    }
    return 0;
}

// The white lines that frame the five boxes, in drawing order: the six verticals
// left to right, then the top and the bottom line.
struct Line {
    int x1, y1, x2, y2;
};
inline constexpr int kGridPenWidth = 2;
inline constexpr std::array<Line, 8> kGridLines = {{
    {70, 80, 70, 150}, {130, 80, 130, 150}, {190, 80, 190, 150},
    {250, 80, 250, 150}, {310, 80, 310, 150}, {370, 80, 370, 150},
    {70, 80, 370, 80}, {70, 150, 370, 150},
}};

}  // namespace game
