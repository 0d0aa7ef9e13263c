// The floor the game is measured against: the least an SDL program does to show the
// board. One 464 x 281 software-surface window, painted green with the eight grid lines
// and one line of Japanese text, redrawing its lines on a 500 ms timer; optionally one
// tile that follows the pointer while held. Plain SDL, SDL_ttf and fontconfig, none of
// our windowing layer.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace floor_sdl {

class FloorBoard {
public:
    struct Options {
        int left = 233, top = 107;  // where the game puts its board
        bool withTile = false;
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
