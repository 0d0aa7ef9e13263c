// Where the floor shows the board: the places the game's page gives its board window on
// the desk (platform/backends/web/web_layout.js works them out), in layout pixels.
#pragma once

#include <array>

#include "bench/web/floor/surface.h"
#include "game/board.h"

namespace floor_web {

// Every window's outer rectangle and the desk's margin around them.
inline constexpr Rect kDesk{82, 74, 629, 368};
// The board's client area, and its frame: the border and the title bar above.
inline constexpr Rect kBoard{236, 131, game::kClientWidth, game::kClientHeight};
inline constexpr int kBorder = 3, kTitleHeight = 20, kFrameTop = kBorder + kTitleHeight + 1;
inline constexpr Rect kOuter{kBoard.x - kBorder, kBoard.y - kFrameTop, kBoard.width + 2 * kBorder,
                             kBoard.height + kFrameTop + kBorder};
// In the frame: the title bar, and the frame's four strips around the client area.
inline constexpr Rect kTitleBar{kBorder, kBorder, kOuter.width - 2 * kBorder, kTitleHeight};
inline constexpr std::array<Rect, 4> kFrameStrips{{
    {0, 0, kOuter.width, kFrameTop},
    {0, kFrameTop, kBorder, kBoard.height},
    {kOuter.width - kBorder, kFrameTop, kBorder, kBoard.height},
    {0, kOuter.height - kBorder, kOuter.width, kBorder},
}};
// The caption's start and the middle of its line, in the frame, and its size.
inline constexpr int kCaptionLeft = kTitleBar.x + 21, kCaptionMiddle = kTitleBar.y + kTitleHeight / 2;
inline constexpr int kCaptionPixels = 12;

// The scale times a rectangle of layout pixels.
constexpr Rect Scaled(Rect r, int scale) { return {r.x * scale, r.y * scale, r.width * scale, r.height * scale}; }

}  // namespace floor_web
