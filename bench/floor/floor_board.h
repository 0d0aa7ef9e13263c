// The floor the game is measured against: the least an SDL program does to show the
// board. One 464 x 281 software-surface window, painted green with the eight grid lines
// and one line of Japanese text, redrawing its lines on a 500 ms timer; optionally one
// tile that follows the pointer while held. Plain SDL, SDL_ttf and fontconfig, none of
// our windowing layer. At a scale S everything is S times as large, as the game draws
// it on a screen that asks for S: the window, the lines, the text rendered at S times
// its size and the tile's every pixel an S x S block.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace floor_sdl {

class FloorBoard {
public:
    struct Options {
        int left = 233, top = 107;  // where the game puts its board, before scaling
        bool withTile = false;
        int scale = 1;  // screen pixels per board pixel each way
    };

    explicit FloorBoard(Options options);
    ~FloorBoard();
    FloorBoard(const FloorBoard&) = delete;
    FloorBoard& operator=(const FloorBoard&) = delete;

    bool running() const { return running_; }
    // Sleeps until an event comes or the next tick is due, then handles what is there.
    void waitAndHandle();
    // Handles the events already queued and a tick already due; never sleeps.
    void pump();

    Uint32 windowId() const { return SDL_GetWindowID(window_); }
    int scale() const { return scale_; }
    // Where the tile is, in the window's pixels.
    SDL_Rect tile() const { return tile_; }
    // Pixels repainted and presented for the tile's moves so far.
    std::int64_t tilePixelsPresented() const { return tilePixels_; }

private:
    void handle(const SDL_Event& event);
    void tickIfDue();
    void paintAll();
    void drawLines();
    void moveTile(int left, int top);
    // Returns the pixels presented.
    std::int64_t present(const SDL_Rect* rects, int count);

    int scale_ = 1;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the window's, owned by SDL
    SDL_Surface* text_ = nullptr;
    SDL_Surface* tileImage_ = nullptr;
    SDL_Rect tile_{};
    bool held_ = false;
    bool running_ = true;
    Uint64 nextTick_ = 0;
    std::int64_t tilePixels_ = 0;
};

}  // namespace floor_sdl
