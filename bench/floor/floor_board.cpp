/*
 * Draws a green board with white grid lines, a line of text and, if asked for, one draggable tile
 * straight into an SDL window surface. The constructor sets everything up and paints once; after
 * that waitAndHandle sleeps until an event or the next tick, and pump handles what is queued
 * before running a due tick. Painting, ticks and drags all change the same surface and then go
 * through present, which copies just the given rectangles to the window.
 */
#include "bench/floor/floor_board.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/board.h"

namespace floor_sdl {

namespace {

constexpr int kTickMs = 500;
constexpr int kTileSize = game::kControlSize;
constexpr int kTextPixels = 16;
constexpr const char* kText = "すうじをもとにもどしてね。";

[[noreturn]] void fatal(const char* what) {
    std::fprintf(stderr, "floor: %s: %s\n", what, SDL_GetError());
    std::exit(1);
}

// The grid as the filled rectangles a width-2 pen leaves: c - 1 and c across each line,
// each board pixel `scale` screen pixels each way.
SDL_Rect LineRect(const game::Line& line, int scale) {
    // Taking the smaller end lets a line run either way. A line from (10, 20) to (50, 20) gives x
    // 9, y 19, width 41 and height 2, which at scale 2 becomes 18, 38, 82 and 4.
    const int x = std::min(line.x1, line.x2) - 1, y = std::min(line.y1, line.y2) - 1;
    const int width = std::max(std::abs(line.x2 - line.x1) + 1, 2), height = std::max(std::abs(line.y2 - line.y1) + 1, 2);
    return {x * scale, y * scale, width * scale, height * scale};
}

// What any desktop program does to find a Japanese face by name.
std::string JapaneseFontFile() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("IPAGothic:lang=ja"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcChar8* file = nullptr;
    std::string path;
    // The string belongs to the match, so it is copied before the match is destroyed. Fontconfig
    // settles for the closest face, which need not be the one named; with no match the path stays
    // empty and opening the font fails.
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return path;
}

// Rendered at the scaled size, never magnified.
SDL_Surface* RenderText(int scale) {
    TTF_Font* font = TTF_OpenFont(JapaneseFontFile().c_str(), kTextPixels * scale);
    if (!font) fatal("cannot open the font");
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, kText, SDL_Color{255, 255, 255, 255});
    TTF_CloseFont(font);
    if (!text) fatal("cannot render the text");
    return text;
}

// A white tile with a transparent hole, blended as the game's digit pictures are; made
// once at the scaled size, so that moving it costs one blit as at scale 1.
SDL_Surface* MakeTile(int scale) {
    // One board pixel smaller than tile_ each way, so a strip at the right and bottom of the
    // tile's rectangle shows plain board.
    const int side = (kTileSize - 1) * scale;
    SDL_Surface* tile = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!tile) fatal("cannot make the tile");
    SDL_FillRect(tile, nullptr, 0xFFFFFFFF);
    const SDL_Rect hole{8 * scale, 8 * scale, 16 * scale, 16 * scale};
    // Zero alpha, so with blending on the board shows through the hole.
    SDL_FillRect(tile, &hole, 0);
    SDL_SetSurfaceBlendMode(tile, SDL_BLENDMODE_BLEND);
    return tile;
}

}  // namespace

FloorBoard::FloorBoard(Options options) : scale_(std::max(options.scale, 1)) {
    // A software surface copied to the X server, as the game's windows are.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) fatal("cannot start SDL");
    window_ = SDL_CreateWindow("floor", options.left * scale_, options.top * scale_, game::kClientWidth * scale_,
                               game::kClientHeight * scale_, 0);
    if (!window_) fatal("cannot open the window");
    // Owned by the window, which is why the destructor does not free it.
    surface_ = SDL_GetWindowSurface(window_);
    if (!surface_) fatal("cannot get the window surface");
    text_ = RenderText(scale_);
    if (options.withTile) {
        tileImage_ = MakeTile(scale_);
        tile_ = {game::kTiles[0].homeLeft * scale_, game::kTiles[0].homeTop * scale_, kTileSize * scale_,
                 kTileSize * scale_};
    }
    paintAll();
    nextTick_ = SDL_GetTicks64() + kTickMs;
}

FloorBoard::~FloorBoard() {
    // Null when there is no tile, which SDL_FreeSurface accepts. The surfaces and the window must
    // go before the libraries shut down.
    SDL_FreeSurface(tileImage_);
    SDL_FreeSurface(text_);
    SDL_DestroyWindow(window_);
    TTF_Quit();
    SDL_Quit();
}

void FloorBoard::waitAndHandle() {
    const Uint64 now = SDL_GetTicks64();
    // Compared first because the times are unsigned: an overdue tick would wrap to a huge wait.
    // With the tick due at 1500, a call at 1380 waits 120 ms and one at 1600 does not wait.
    const int timeout = nextTick_ > now ? static_cast<int>(nextTick_ - now) : 0;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeout)) handle(event);
    pump();
}

// Never blocks. A quit or close ends the draining at once and leaves later events in the queue.
void FloorBoard::pump() {
    SDL_Event event;
    while (running_ && SDL_PollEvent(&event)) handle(event);
    tickIfDue();
}

void FloorBoard::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: running_ = false; break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) paintAll();
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) running_ = false;
        break;
    case SDL_MOUSEBUTTONDOWN: {
        const SDL_Point at{event.button.x, event.button.y};
        held_ = tileImage_ && SDL_PointInRect(&at, &tile_);
        break;
    }
    case SDL_MOUSEMOTION:
        // Centres the tile on the pointer wherever it was gripped. Halving before scaling keeps to
        // whole board pixels: with a 33-pixel tile at scale 2 the offset is 16 * 2 = 32, so a
        // pointer at x 200 puts the left edge at 168.
        if (held_) moveTile(event.motion.x - kTileSize / 2 * scale_, event.motion.y - kTileSize / 2 * scale_);
        break;
    case SDL_MOUSEBUTTONUP: held_ = false; break;
    }
}

void FloorBoard::tickIfDue() {
    const Uint64 now = SDL_GetTicks64();
    if (now < nextTick_) return;
    // Counted from now, not from the missed deadline, so a late loop ticks once instead of
    // catching up: due at 500 but run at 1700, the next is at 2200.
    nextTick_ = now + kTickMs;
    drawLines();
    SDL_Rect lines[game::kGridLines.size()];
    for (std::size_t i = 0; i < game::kGridLines.size(); ++i) lines[i] = LineRect(game::kGridLines[i], scale_);
    present(lines, static_cast<int>(game::kGridLines.size()));
}

// Paints from back to front, since each layer covers the one before; the tile comes last to lie on
// top.
void FloorBoard::paintAll() {
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 128, 0));
    drawLines();
    SDL_Rect at{24 * scale_, 176 * scale_, text_->w, text_->h};
    SDL_BlitSurface(text_, nullptr, surface_, &at);
    if (tileImage_) {
        // A blit writes the clipped rectangle back into its destination argument. The copy keeps
        // tile_ at full size when the tile hangs over an edge.
        SDL_Rect tile = tile_;
        SDL_BlitSurface(tileImage_, nullptr, surface_, &tile);
    }
    const SDL_Rect all{0, 0, surface_->w, surface_->h};
    present(&all, 1);
}

void FloorBoard::drawLines() {
    const Uint32 white = SDL_MapRGB(surface_->format, 255, 255, 255);
    for (const game::Line& line : game::kGridLines) {
        const SDL_Rect rect = LineRect(line, scale_);
        SDL_FillRect(surface_, &rect, white);
    }
}

// Repaints only where the tile was and where it is now.
void FloorBoard::moveTile(int left, int top) {
    const SDL_Rect old = tile_;
    tile_.x = left;
    tile_.y = top;
    const Uint32 green = SDL_MapRGB(surface_->format, 0, 128, 0);
    SDL_FillRect(surface_, &old, green);
    // The new place is cleared too, or parts of the old picture would show through the hole where
    // the two rectangles overlap. Grid lines wiped here return with the next tick.
    SDL_FillRect(surface_, &tile_, green);
    SDL_Rect at = tile_;
    SDL_BlitSurface(tileImage_, nullptr, surface_, &at);
    const SDL_Rect rects[2] = {old, tile_};
    // Counts drag repaints alone, not ticks or full paints. Overlap counts twice: a 33-pixel tile
    // fully on the board adds 2 * 33 * 33 = 2178 at scale 1.
    tilePixels_ += present(rects, 2);
}

// Clips each rectangle to the surface, drops those wholly outside and returns the area sent. A 33
// x 33 tile at left -10 counts as 23 * 33 = 759 pixels.
std::int64_t FloorBoard::present(const SDL_Rect* rects, int count) {
    const SDL_Rect bounds{0, 0, surface_->w, surface_->h};
    std::array<SDL_Rect, game::kGridLines.size()> clipped;
    // The array has room for as many rectangles as there are grid lines, the largest batch passed
    // in; a caller with more needs a bigger array.
    assert(count <= static_cast<int>(clipped.size()));
    int kept = 0;
    std::int64_t pixels = 0;
    for (int i = 0; i < count; ++i)
        if (SDL_IntersectRect(&rects[i], &bounds, &clipped[kept])) {
            pixels += static_cast<std::int64_t>(clipped[kept].w) * clipped[kept].h;
            ++kept;
        }
    if (kept > 0) SDL_UpdateWindowSurfaceRects(window_, clipped.data(), kept);
    return pixels;
}

}  // namespace floor_sdl
