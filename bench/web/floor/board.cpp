#include "bench/web/floor/board.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "bench/web/floor/desk.h"
#include "pictures/pictures.h"

namespace floor_web {

namespace {

constexpr int kFirstApples = 3, kSecondApples = 4;

// A width-2 pen covers c - 1 and c across each line.
constexpr Rect LineRect(const game::Line& line) {
    return {std::min(line.x1, line.x2) - 1, std::min(line.y1, line.y2) - 1, std::abs(line.x2 - line.x1) + 2,
            std::abs(line.y2 - line.y1) + 2};
}

// The frame's look, in layout pixels of the frame, in drawing order: the border under
// the title bar, the close box over it.
struct Patch {
    Rect where;
    std::uint32_t rgb;
};
constexpr std::array<Patch, 5> kBorderLook{{
    {{0, 0, kOuter.width, kOuter.height}, 0xd4d0c8},
    {{0, 0, kOuter.width, 1}, 0xf4f2ee},
    {{0, 0, 1, kOuter.height}, 0xf4f2ee},
    {{0, kOuter.height - 1, kOuter.width, 1}, 0x404040},
    {{kOuter.width - 1, 0, 1, kOuter.height}, 0x404040},
}};
constexpr Rect kClose{kTitleBar.x + kTitleBar.width - 18, kTitleBar.y + 3, 16, 14};
constexpr std::array<Patch, 2> kCloseLook{{
    {kClose, 0x404040},
    {{kClose.x + 1, kClose.y + 1, kClose.width - 2, kClose.height - 2}, 0xd4d0c8},
}};

// The close box's cross: two strokes of a pen 2 wide, from (4, 3) to (12, 11) in the box
// and across, drawn a screen row at a time.
void DrawCross(Surface& strip, int dx, int dy, int scale) {
    const int left = dx + (kClose.x + 4) * scale, top = dy + (kClose.y + 3) * scale, side = 8 * scale;
    for (int step = 0; step < side; ++step) {
        strip.Fill({left + step - scale, top + step, 3 * scale, 1}, Colour(0x000000));
        strip.Fill({left + side - step - 2 * scale, top + step, 3 * scale, 1}, Colour(0x000000));
    }
}

}  // namespace

const pictures::Bitmap& Art(game::Symbol symbol) {
    if (symbol == game::Symbol::Plus) return pictures::Plus();
    if (symbol == game::Symbol::Equals) return pictures::Equals();
    return pictures::Digit(static_cast<int>(symbol));
}

void PaintBoard(Surface& board, int scale) {
    board.Fill({0, 0, board.width(), board.height()}, Colour(0x008000));
    for (const game::TileLayout& tile : game::kTiles)
        board.Draw(Art(tile.symbol), tile.homeLeft * scale, tile.homeTop * scale, scale);
    for (int slot = 0; slot < kFirstApples + kSecondApples; ++slot) {
        const pictures::Bitmap& apple = slot < kFirstApples ? pictures::RedApple() : pictures::GreenApple();
        board.Draw(apple, game::kSlotLeft[slot] * scale, game::kSlotTop * scale, scale);
    }
    for (const game::Line& line : game::kGridLines) board.Fill(Scaled(LineRect(line), scale), Colour(0xffffff));
}

void PaintFrame(Surface& strip, Rect part, int scale) {
    const int dx = -part.x * scale, dy = -part.y * scale;
    const auto at = [&](Rect r) { return Rect{dx + r.x * scale, dy + r.y * scale, r.width * scale, r.height * scale}; };
    for (const Patch& patch : kBorderLook) strip.Fill(at(patch.where), Colour(patch.rgb));
    strip.Gradient(at(kTitleBar), 0x0a246a, 0xa6caf0);
    for (const Patch& patch : kCloseLook) strip.Fill(at(patch.where), Colour(patch.rgb));
    // The apple, 32 x 32 art in a 16 x 16 icon.
    strip.DrawSized(pictures::RedApple(), dx + (kTitleBar.x + 2) * scale, dy + (kTitleBar.y + 2) * scale, 16 * scale);
    DrawCross(strip, dx, dy, scale);
}

}  // namespace floor_web
