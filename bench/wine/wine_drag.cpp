/*
 * Starts a program, polls until its window passes the program's own picture check, then steers the
 * pointer with a separate xdotool process for each event. Hand turns board pixels into screen
 * pixels and counts a move as shown once the hash of the window differs from the one taken just
 * before it. CPU time is read on either side of the measured moves, which keeps start-up, the
 * press and the warm-up out of the figure.
 */
#include "bench/wine/wine_drag.h"

#include <string>
#include <thread>

#include "bench/subjects.h"
#include "game/board.h"

namespace bench {

namespace {

using harness::Clock;
using harness::Point;
using harness::Process;

constexpr double kStartLimit = 60;  // Wine's start on a loaded machine: a bound on a hang
constexpr auto kShowLimit = std::chrono::seconds(2);
constexpr int kWarmUpMoves = 10;
// With 33 / 2 = 16 this is (32, 208), the pixel the game itself keeps under the pointer while a
// tile is carried.
constexpr ClientPoint kTileCentre{16 + game::kControlSize / 2, game::kFirstRowTop + game::kControlSize / 2};

// Waits for xdotool to exit, up to 10 s, so that a press is not sent before the move ahead of it.
void Xdotool(XDisplay& x, const std::vector<std::string>& arguments) {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    Process(argv, x.on(harness::Launch().hideOutput())).wait(10);
}

// The window once it shows the whole board; 0 if it never does.
unsigned long WholeBoard(XDisplay& x, const Program& program, const Process& running) {
    const int width = game::kClientWidth * program.scale, height = game::kClientHeight * program.scale;
    unsigned long window = 0;
    while (Clock::now() - running.started() < harness::ToClock(kStartLimit)) {
        if (!window) window = x.findWindow(running.pid(), width, height);
        else if (const auto grab = x.grab(window, width, height); grab && program.complete(*grab)) return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

class Hand {
public:
    Hand(XDisplay& x, unsigned long window, int scale, Point client)
        : x_(x), window_(window), scale_(scale), client_(client) {}

    void moveTo(ClientPoint at) {
        // At scale 2 with the client area at (100, 50), board point (32, 208) becomes screen point
        // (164, 466).
        const Point screen = client_ + Point{at.x * scale_, at.y * scale_};
        Xdotool(x_, {"mousemove", std::to_string(screen.x), std::to_string(screen.y)});
    }
    void press() { Xdotool(x_, {"mousedown", "1"}); }
    void release() { Xdotool(x_, {"mouseup", "1"}); }

    // Moves, and waits until the window shows something new.
    bool moveAndWait(ClientPoint at) {
        // Hashed before the pointer moves: taken later, it could already hold the new picture and
        // the wait would run out.
        const auto before = pixels();
        moveTo(at);
        const auto end = Clock::now() + kShowLimit;
        while (Clock::now() < end)
            if (pixels() != before) return true;
        return false;
    }

private:
    std::optional<std::uint64_t> pixels() {
        return x_.hash(window_, game::kClientWidth * scale_, game::kClientHeight * scale_);
    }

    XDisplay& x_;
    unsigned long window_;
    int scale_;
    Point client_;
};

}  // namespace

std::optional<double> CpuMicrosPerMove(XDisplay& x, const Program& program, int moves) {
    Process running(program.argv, x.on());
    const unsigned long window = WholeBoard(x, program, running);
    const std::optional<harness::WindowPlace> place = window ? x.place(window) : std::nullopt;
    if (!place) return std::nullopt;
    Hand hand(x, window, program.scale, place->client);
    hand.moveTo(kTileCentre);
    hand.press();
    for (int step = 0; step < kWarmUpMoves; ++step) hand.moveAndWait(PathPoint(step));
    const harness::CpuUse before = running.cpu();
    int shown = 0;
    // Goes on along the path from where the warm-up stopped, so the first measured move is an
    // ordinary step.
    for (int step = kWarmUpMoves; step < kWarmUpMoves + moves; ++step) shown += hand.moveAndWait(PathPoint(step));
    const harness::CpuUse after = running.cpu();
    hand.release();
    running.stop();
    // One move that timed out voids the drag, since its CPU would be averaged over moves that
    // never showed.
    if (shown < moves) return std::nullopt;
    return (after.seconds - before.seconds) / moves * 1e6;
}

}  // namespace bench
