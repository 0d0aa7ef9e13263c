// What the drag and success measurements play on: the game, on the windowing layer's
// headless backend or over SDL, or the bare SDL floor. Input goes the whole way: the
// event, the handler, invalidation, the repaint and the present.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bench {

struct ClientPoint {
    int x = 0, y = 0;
};

class Subject {
public:
    virtual ~Subject() = default;

    // Each has the program handle the event at once, paint and present.
    virtual void press(ClientPoint at) = 0;
    virtual void moveTo(ClientPoint at) = 0;
    virtual void release(ClientPoint at) = 0;
    // One timer tick of the game's board; nothing on the floor.
    virtual void tick() {}

    // The centre of the tile the drags carry (the game's 0 of the first row).
    virtual ClientPoint tileCentre() const = 0;
    // Pixels repainted and presented for the tile's moves so far.
    virtual std::int64_t movePixels() const = 0;
    // Repainted areas that lay outside both the rectangle the tile left and the one it entered.
    virtual int strayAreas() const { return 0; }
};

// game_headless, game_offscreen, floor_offscreen, game_x11, floor_x11, and at scale 2
// game_headless@2, game_x11@2, floor_x11@2. The x11 ones need DISPLAY; offscreen is
// SDL's own display-less driver. Points given to a subject are in board pixels whatever
// its scale; it turns them into its window's pixels as a screen at that scale would.
const std::vector<std::string>& SubjectNames();
// The headless game and the floor are given their scale; the game over SDL takes it from
// the display's Xft.dpi, which the caller sets to match (XDisplay::setXftDpi), and throws
// if it came up at any other.
std::unique_ptr<Subject> MakeSubject(const std::string& name);
// The S of a name ending in @S; 1 for the others.
int ScaleOf(const std::string& name);

// The pointer's path, one point a move: back and forth over the answer boxes, four
// pixels across and four up or down a move, where only the grid lies under the tile.
ClientPoint PathPoint(int step);

// `count` moves along the path from `first`. Kept out of line: callgrind counts inside it.
[[gnu::noinline]] void DragMoves(Subject& subject, int first, int count);

}  // namespace bench
