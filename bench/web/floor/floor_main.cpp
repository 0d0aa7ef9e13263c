// The floor the web page is held to: a bare C++ program, built as the page's program is,
// that shows the board where the page shows it and drags a tile as little as a program
// can. Its pixels are its own, as the page's are; its canvases, their places and the
// caption's text are floor_canvas.js's.
#include <emscripten.h>

#include <optional>

#include "bench/web/floor/board.h"
#include "bench/web/floor/desk.h"

extern "C" {
// floor_canvas.js. Canvases by number: the board's, and its frame's.
int floorScale(int deskWidth, int deskHeight);
void floorPlace(int canvas, int x, int y, int width, int height);
void floorPresent(int canvas, const void* rgba, int surfaceWidth, int surfaceHeight, int atX, int atY, int x, int y,
                  int width, int height);
void floorCaption(const char* text, int x, int middle, int pixels);
void floorListen();
}

namespace floor_web {

namespace {

constexpr int kBoardCanvas = 0, kFrameCanvas = 1;

struct Held {
    const pictures::Bitmap* art;
    int left, top;  // its corner, in layout pixels
    int dx, dy;     // the pointer's place in it
};

struct Floor {
    int scale;
    Surface board;
    Surface under;  // the board as it was when the tile was picked up
    std::optional<Held> held;
};
Floor* state = nullptr;

void Present(Rect where) {
    const Surface& board = state->board;
    floorPresent(kBoardCanvas, board.pixels(), board.width(), board.height(), 0, 0, where.x, where.y, where.width,
                 where.height);
}

Rect Square(const Held& held) {
    return Scaled({held.left, held.top, game::kControlSize, game::kControlSize}, state->scale);
}

void ShowFrame(int scale) {
    for (const Rect& part : kFrameStrips) {
        Surface strip(part.width * scale, part.height * scale);
        PaintFrame(strip, part, scale);
        floorPresent(kFrameCanvas, strip.pixels(), strip.width(), strip.height(), part.x * scale, part.y * scale, 0, 0,
                     strip.width(), strip.height());
    }
    floorCaption("ぴよぽこ", kCaptionLeft * scale, kCaptionMiddle * scale, kCaptionPixels * scale);
}

}  // namespace

}  // namespace floor_web

using namespace floor_web;

// The pointer, in layout pixels of the board. A press on a tile picks it up (1) or not (0).
extern "C" EMSCRIPTEN_KEEPALIVE int floorPress(int x, int y) {
    if (state->held) return 0;
    for (const game::TileLayout& tile : game::kTiles) {
        if (x < tile.homeLeft || x >= tile.homeLeft + game::kControlSize || y < tile.homeTop ||
            y >= tile.homeTop + game::kControlSize)
            continue;
        state->under.CopyFrom(state->board, {0, 0, state->board.width(), state->board.height()});
        state->held = Held{&Art(tile.symbol), tile.homeLeft, tile.homeTop, x - tile.homeLeft, y - tile.homeTop};
        return 1;
    }
    return 0;
}

// The square the tile left put back, the tile drawn on its new one, both presented.
extern "C" EMSCRIPTEN_KEEPALIVE void floorMove(int x, int y) {
    Held& held = *state->held;
    const Rect left = Square(held);
    state->board.CopyFrom(state->under, left);
    held.left = x - held.dx;
    held.top = y - held.dy;
    state->board.Draw(*held.art, held.left * state->scale, held.top * state->scale, state->scale);
    Present(left);
    Present(Square(held));
}

// The tile goes nowhere when let go.
extern "C" EMSCRIPTEN_KEEPALIVE void floorRelease() {
    const Rect left = Square(*state->held);
    state->board.CopyFrom(state->under, left);
    state->held.reset();
    Present(left);
}

int main() {
    const int scale = floorScale(kDesk.width, kDesk.height);
    floorPlace(kBoardCanvas, kBoard.x - kDesk.x, kBoard.y - kDesk.y, kBoard.width, kBoard.height);
    floorPlace(kFrameCanvas, kOuter.x - kDesk.x, kOuter.y - kDesk.y, kOuter.width, kOuter.height);
    const Rect board = Scaled({0, 0, kBoard.width, kBoard.height}, scale);
    state = new Floor{scale, Surface(board.width, board.height), Surface(board.width, board.height), std::nullopt};
    PaintBoard(state->board, scale);
    Present(board);
    ShowFrame(scale);
    floorListen();
}
