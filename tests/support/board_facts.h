// The board's facts as plain numbers, written out from the game's rules rather than
// read from the code's tables, so that a test holds the code against an independent
// copy: a slip in a table then fails a test instead of hiding behind it.
// Header-only and standard library only; it includes no game header on purpose.
//
// Coordinates are pixels in the main window's client area, origin at the top-left,
// y growing downward; a position is a control's top-left corner. Every table is in
// the order of its controls' numbers. Add a window's facts as a section of its own.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace board_facts {

// ---------------------------------------------------------------------------------
// Main window

inline constexpr int kClientWidth = 464;
inline constexpr int kClientHeight = 281;

// Tiles, counter slots and holders are all 33 x 33 picture controls.
inline constexpr int kControlSize = 33;

// ---------------------------------------------------------------------------------
// Tiles: two rows, each the digits 0..9 and one sign. A digit d's home Left is 16 + 40d;
// the first row stands at Top 192, the second at 232.

struct Tile {
    std::string_view control;
    char symbol;  // '0'..'9', '+' or '='
    int homeLeft;
    int homeTop;
};

inline constexpr std::array<Tile, 22> kTiles = {{
    {"Image2", '0', 16, 192},
    {"Image3", '1', 56, 192},
    {"Image4", '2', 96, 192},
    {"Image5", '3', 136, 192},
    {"Image6", '4', 176, 192},
    {"Image7", '5', 216, 192},
    {"Image8", '6', 256, 192},
    {"Image9", '7', 296, 192},
    {"Image10", '8', 336, 192},
    {"Image11", '9', 376, 192},
    {"Image12", '0', 16, 232},
    {"Image13", '1', 56, 232},
    {"Image14", '2', 96, 232},
    {"Image15", '3', 136, 232},
    {"Image16", '4', 176, 232},
    {"Image17", '5', 216, 232},
    {"Image18", '6', 256, 232},
    {"Image19", '7', 296, 232},
    {"Image20", '8', 336, 232},
    {"Image21", '9', 376, 232},
    {"Image22", '+', 416, 192},
    {"Image23", '=', 416, 232},
}};

// ---------------------------------------------------------------------------------
// Counter slots: one row, a group of five and a group of four (56 pixels apart, not 40).

struct Slot {
    std::string_view control;
    int left;
    int top;
};

// Slot 1 first.
inline constexpr std::array<Slot, 9> kSlots = {{
    {"Image1", 24, 24},
    {"Image24", 64, 24},
    {"Image25", 104, 24},
    {"Image26", 144, 24},
    {"Image27", 184, 24},
    {"Image28", 240, 24},
    {"Image29", 280, 24},
    {"Image30", 320, 24},
    {"Image31", 360, 24},
}};

// ---------------------------------------------------------------------------------
// Picture holders: the controls whose pictures the slots copy.

struct Holder {
    std::string_view control;
    std::string_view picture;
    int left;
    int top;
    bool visible;
};

inline constexpr std::array<Holder, 3> kHolders = {{
    {"Image32", "red apple", 320, 152, false},
    {"Image33", "green apple", 360, 152, false},
    {"Image34", "empty", 424, 16, true},
}};

// ---------------------------------------------------------------------------------
// Answer boxes: a tile is in a box when its top-left corner lies strictly inside the
// box's drop zone. Every bound is exclusive.

struct DropZone {
    int box;                   // 1..5
    std::string_view expects;  // "AddendA", "+", "AddendB", "=" or "Sum"
    int leftMin, leftMax;      // leftMin < Left < leftMax
    int topMin, topMax;        // topMin < Top < topMax
};

inline constexpr std::array<DropZone, 5> kDropZones = {{
    {1, "AddendA", 50, 110, 50, 140},
    {2, "+", 110, 170, 50, 140},
    {3, "AddendB", 170, 230, 50, 140},
    {4, "=", 230, 290, 50, 140},
    {5, "Sum", 290, 350, 50, 140},
}};

// ---------------------------------------------------------------------------------
// The grid: the white lines that frame the five boxes, drawn straight onto the window.

struct Line {
    int x1, y1, x2, y2;
};

inline constexpr int kGridPenWidth = 2;
inline constexpr std::uint32_t kGridColour = 0xFFFFFF;  // white, as 0xRRGGBB

// The six verticals left to right, then the top and the bottom line.
inline constexpr std::array<Line, 8> kGridLines = {{
    {70, 80, 70, 150},
    {130, 80, 130, 150},
    {190, 80, 190, 150},
    {250, 80, 250, 150},
    {310, 80, 310, 150},
    {370, 80, 370, 150},
    {70, 80, 370, 80},
    {70, 150, 370, 150},
}};

}  // namespace board_facts
