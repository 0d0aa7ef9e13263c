// Writes every picture, magnified four times on the board's green, into one
// PNG, so the pixel art can be looked at without starting the game.
// Usage: contact_sheet OUTPUT.png

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "pictures/pictures.h"
#include "tools/png_writer.h"

namespace {

constexpr int kScale = 4;
constexpr int kGap = 16;
constexpr int kTile = 32;  // the tile pictures' size, and the frame drawn for the empty one
constexpr std::uint32_t kBoardGreen = 0xFF008000u;
constexpr std::uint32_t kFrame = 0xFF005800u;  // marks each picture's box; darker than the board

struct Placement {
    const pictures::Bitmap* bitmap;
    int column, row;  // top-left on the sheet, in unmagnified pixels
};

struct Sheet {
    int width, height;
    std::vector<std::uint32_t> pixels;

    Sheet(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, kBoardGreen) {}
    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

std::uint32_t Blend(std::uint32_t over, std::uint32_t under) {
    const std::uint32_t alpha = over >> 24;
    std::uint32_t out = 0xFF000000u;
    for (int shift : {16, 8, 0}) {
        const std::uint32_t a = (over >> shift) & 0xFF, b = (under >> shift) & 0xFF;
        out |= ((a * alpha + b * (255 - alpha)) / 255) << shift;
    }
    return out;
}

void DrawFrame(Sheet& sheet, int left, int top, int width, int height) {
    for (int x = left - 1; x <= left + width; ++x) sheet.at(x, top - 1) = sheet.at(x, top + height) = kFrame;
    for (int y = top - 1; y <= top + height; ++y) sheet.at(left - 1, y) = sheet.at(left + width, y) = kFrame;
}

void Draw(Sheet& sheet, const Placement& p) {
    const pictures::Bitmap& bitmap = *p.bitmap;
    const int left = kGap + p.column * kScale, top = kGap + p.row * kScale;
    const int box_width = bitmap.empty() ? kTile : bitmap.width;
    const int box_height = bitmap.empty() ? kTile : bitmap.height;
    DrawFrame(sheet, left, top, box_width * kScale, box_height * kScale);
    for (int y = 0; y < bitmap.height * kScale; ++y) {
        for (int x = 0; x < bitmap.width * kScale; ++x) {
            std::uint32_t& target = sheet.at(left + x, top + y);
            target = Blend(bitmap.at(x / kScale, y / kScale), target);
        }
    }
}

// Columns and rows in unmagnified pixels; a step of 36 leaves the gap between tiles.
std::vector<Placement> Layout() {
    constexpr int kStep = kTile + kGap / kScale;
    std::vector<Placement> placements;
    for (int d = 0; d <= 9; ++d) placements.push_back({&pictures::Digit(d), d * kStep, 0});
    const pictures::Bitmap* second_row[] = {&pictures::Plus(), &pictures::Equals(), &pictures::RedApple(),
                                            &pictures::GreenApple(), &pictures::Empty(), &pictures::Cat()};
    for (int i = 0; i < 6; ++i) placements.push_back({second_row[i], i * kStep, kStep});
    return placements;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : "pictures.png";
    const std::vector<Placement> placements = Layout();
    int width = 0, height = 0;
    for (const Placement& p : placements) {
        width = std::max(width, (p.column + std::max(p.bitmap->width, kTile)) * kScale + 2 * kGap);
        height = std::max(height, (p.row + std::max(p.bitmap->height, kTile)) * kScale + 2 * kGap);
    }
    Sheet sheet(width, height);
    for (const Placement& p : placements) Draw(sheet, p);
    if (!tools::WritePng(path, sheet.width, sheet.height, sheet.pixels)) {
        std::fprintf(stderr, "contact_sheet: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("%s: %d x %d\n", path.c_str(), sheet.width, sheet.height);
    return 0;
}
