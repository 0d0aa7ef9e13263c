// The board's and its windows' facts as plain numbers, written out from the game's
// rules rather than read from the code's tables, so that a test holds the code against
// an independent copy: a slip in a table then fails a test instead of hiding behind it.
// Header-only and standard library only; it includes no game header on purpose.
//
// Coordinates are pixels in the main window's client area, origin at the top-left,
// y growing downward; a position is a control's top-left corner. Every table is in
// the order of its controls' numbers. Add a window's facts as a section of its own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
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

// Where a player puts a tile's top-left corner to drop it into a box: a point well inside
// its zone, box 1 first.
struct DropPoint {
    int left, top;
};

inline constexpr std::array<DropPoint, 5> kBoxDrops = {{{80, 100}, {130, 100}, {200, 100}, {250, 100}, {310, 100}}};

static_assert(
    [] {
        for (std::size_t i = 0; i < kBoxDrops.size(); ++i) {
            const DropZone& zone = kDropZones[i];
            const DropPoint& at = kBoxDrops[i];
            if (!(zone.leftMin < at.left && at.left < zone.leftMax && zone.topMin < at.top && at.top < zone.topMax))
                return false;
        }
        return true;
    }(),
    "every drop point lies inside its box's zone");

// The tiles, by their place in kTiles, that solve a + b, box 1 first: a from the first
// row, the plus, b from the second row, the equals, and the sum from the first row (it
// differs from a, as b is at least 1).
inline constexpr std::array<int, 5> SolvingTiles(int a, int b) { return {a, 20, 10 + b, 21, a + b}; }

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

// ---------------------------------------------------------------------------------
// Colours (0xRRGGBB) and fonts, as the windows' layouts name them.

inline constexpr std::uint32_t kGreen = 0x008000;   // clGreen
inline constexpr std::uint32_t kMaroon = 0x800000;  // clMaroon
inline constexpr std::uint32_t kWhite = 0xFFFFFF;   // clWhite
inline constexpr std::uint32_t kBlack = 0x000000;   // clBlack

// Colours that belong to one picture alone, so that a test finds the picture on screen
// by looking for its colour.
inline constexpr std::uint32_t kAppleRed = 0xFF0000;    // the red apple's body
inline constexpr std::uint32_t kAppleGreen = 0x00FF00;  // the green apple's body
inline constexpr std::uint32_t kCatOrange = 0xFFB531;   // the cat's head

// The layouts write a font's height as a negative number, which gives the character
// height in pixels; `pixelHeight` is that height.
struct Font {
    std::string_view family;
    int pixelHeight;
    bool bold;
};

// Every window's own font, and the font of the controls that name none of their own.
inline constexpr Font kWindowFont{"ＭＳ Ｐゴシック", 12, false};

// ---------------------------------------------------------------------------------
// Windows: the main window and the two feedback windows.

enum class Border {
    Single,    // fixed single-line frame, cannot be resized
    Sizeable,  // the standard resizable frame with caption bar and close box
};

// The main window's layout gives its client size; the feedback windows' give their
// outer size, frame and caption bar included.
enum class SizeOf { Client, Outer };

struct Window {
    std::string_view name;  // "Form1" .. "Form3"
    std::string_view caption;
    int left, top;  // screen position of the outer frame
    int width, height;
    SizeOf sizeOf;
    Border border;
    std::uint32_t colour;
    std::string_view icon;  // "red apple" or "green apple"
    Font font;
    bool startsHidden;  // the main window comes up with the event loop; the others wait for the game
};

inline constexpr Window kMainWindow{"Form1", "ぴよぽこ", 233, 107, kClientWidth, kClientHeight, SizeOf::Client,
                                    Border::Single, kGreen, "red apple", kWindowFont, false};

inline constexpr std::array<Window, 2> kFeedbackWindows = {{
    {"Form2", "Form2", 90, 82, 167, 153, SizeOf::Outer, Border::Sizeable, kGreen, "red apple", kWindowFont, true},
    {"Form3", "Form3", 90, 238, 160, 196, SizeOf::Outer, Border::Sizeable, kMaroon, "green apple", kWindowFont, true},
}};

// ---------------------------------------------------------------------------------
// Controls that show text: the main window's hidden buttons and fields, and the
// feedback windows' labels and OK button. Positions are in their window's client area.

enum class Kind { Label, PushButton, GlyphButton, Edit };

struct TextControl {
    std::string_view window;  // "Form1" .. "Form3"
    std::string_view control;
    Kind kind;
    int left, top, width, height;
    std::string_view text;  // caption, or a field's initial text
    Font font;
    std::optional<std::uint32_t> fontColour;  // none where the layout leaves it to the default
    bool visible;
};

// Never shown: their click handlers are the game's operations, called directly.
inline constexpr std::array<TextControl, 9> kHiddenControls = {{
    {"Form1", "BitBtn1", Kind::GlyphButton, 80, 152, 33, 33, "1", {"ＤＦ平成ゴシック体W9", 21, false}, kBlack, false},
    {"Form1", "BitBtn2", Kind::GlyphButton, 400, 152, 49, 33, "ＧＯ", {"FC丸ゴシック体-H", 19, false}, kBlack, false},
    {"Form1", "BitBtn3", Kind::GlyphButton, 120, 152, 33, 33, "3", {"FC丸ゴシック体-H", 19, false}, kBlack, false},
    {"Form1", "Button1", Kind::PushButton, 160, 152, 49, 17, "Button1", kWindowFont, std::nullopt, false},
    {"Form1", "Button2", Kind::PushButton, 160, 168, 49, 17, "Button2", kWindowFont, std::nullopt, false},
    {"Form1", "Button3", Kind::PushButton, 216, 152, 49, 17, "Button3", kWindowFont, std::nullopt, false},
    {"Form1", "Button4", Kind::PushButton, 216, 168, 49, 17, "Button4", kWindowFont, std::nullopt, false},
    {"Form1", "Edit1", Kind::Edit, 392, 112, 57, 20, "Edit1", kWindowFont, std::nullopt, false},
    {"Form1", "Edit2", Kind::Edit, 392, 88, 57, 20, "Edit2", kWindowFont, std::nullopt, false},
}};

// Labels have their window's colour behind them.
inline constexpr std::array<TextControl, 5> kFeedbackTexts = {{
    {"Form2", "Label1", Kind::Label, 8, 8, 145, 29, "あってるよ", {"FC丸ゴシック体-H", 29, false}, kWhite, true},
    {"Form3", "Label1", Kind::Label, 16, 8, 116, 29, "ちがうよ", {"FC丸ゴシック体-H", 29, false}, kWhite, true},
    {"Form3", "Label2", Kind::Label, 16, 56, 120, 16, "すうじをもとに", {"ＭＳ ゴシック", 16, true}, kWhite, true},
    {"Form3", "Label3", Kind::Label, 32, 88, 96, 16, "もどしてね。", {"ＭＳ ゴシック", 16, false}, kWhite, true},
    {"Form3", "Button1", Kind::PushButton, 40, 120, 73, 33, "ＯＫ", {"ＭＳ ゴシック", 16, true}, kBlack, true},
}};

// The feedback windows' one picture: the cat, unscaled at the control's top-left corner.
struct Picture {
    std::string_view window;
    std::string_view control;
    int left, top, width, height;
    std::string_view picture;
};

inline constexpr std::array<Picture, 1> kFeedbackPictures = {{
    {"Form2", "Image1", 32, 40, 89, 73, "cat"},
}};

}  // namespace board_facts
