#include "bench/board_checks.h"

#include <memory>

#include "game/board.h"
#include "platform/gui/application.h"
#include "platform/testing/headless.h"
#include "ui/forms.h"
#include "ui/unit1.h"

namespace bench {

namespace {

constexpr std::uint32_t kBoardGreen = 0x008000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kAppleGreen = 0x00FF00;

struct Area {
    int x, y, width, height;
    Area scaled(int scale) const { return {x * scale, y * scale, width * scale, height * scale}; }
};
// Where the tiles rest: both rows, the signs included.
constexpr Area kTileRows{16, game::kFirstRowTop, 433, game::kSecondRowTop + game::kControlSize - game::kFirstRowTop};

// Whether any pixel of the area, in the picture's own pixels, is of that colour.
bool Holds(const Grab& grab, Area area, std::uint32_t rgb) {
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            if (grab.at(x, y) == rgb) return true;
    return false;
}

bool ShowsApple(const Grab& grab, int scale, int slot) {
    const Area area = Area{game::kSlotLeft[slot], game::kSlotTop, game::kControlSize, game::kControlSize}.scaled(scale);
    return Holds(grab, area, kRed) || Holds(grab, area, kAppleGreen);
}

// The tile rows as the game paints them, on the windowing layer's headless backend.
Grab HeadlessTileRows(int scale) {
    platform::Headless headless(scale);
    ui::Forms forms(headless.app());
    ui::Form1->show();
    headless.settle();
    const platform::Image& surface = ui::Form1->surface();
    Grab rows{surface.width(), surface.height(), {}};
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) rows.pixels.push_back(surface.at(x, y) & 0xFFFFFF);
    return rows;
}

bool SameIn(const Grab& a, const Grab& b, Area area) {
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            if (a.at(x, y) != b.at(x, y)) return false;
    return true;
}

}  // namespace

// A width-2 pen covers c - 1 and c across a line: at any scale the picture's pixel at
// c times the scale lies in it.
bool ShowsGrid(const Grab& grab, int scale) {
    if (grab.width != game::kClientWidth * scale || grab.height != game::kClientHeight * scale) return false;
    for (const game::Line& line : game::kGridLines)
        if (grab.at((line.x1 + line.x2) / 2 * scale, (line.y1 + line.y2) / 2 * scale) != kWhite) return false;
    return grab.at(100 * scale, 115 * scale) == kBoardGreen;
}

BoardCheck GameBoardCheck(int scale) {
    auto reference = std::make_shared<const Grab>(HeadlessTileRows(scale));
    return [reference, scale](const Grab& grab) {
        return ShowsGrid(grab, scale) && SameIn(grab, *reference, kTileRows.scaled(scale)) &&
               ShowsApple(grab, scale, 0) && ShowsApple(grab, scale, 1);
    };
}

BoardCheck FloorBoardCheck(int scale) {
    return [scale](const Grab& grab) {
        return ShowsGrid(grab, scale) && Holds(grab, Area{24, 176, 200, 20}.scaled(scale), kWhite);
    };
}

}  // namespace bench
