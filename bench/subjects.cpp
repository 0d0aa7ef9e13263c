#include "bench/subjects.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "bench/floor/floor_board.h"
#include "platform/backends/sdl/sdl_backend.h"
#include "platform/gui/application.h"
#include "platform/testing/headless.h"
#include "game/game.h"
#include "tests/harness/drag_path.h"
#include "tests/harness/sdl_input.h"
#include "ui/forms.h"
#include "ui/unit1.h"

namespace bench {

namespace {

using platform::Rect;

constexpr game::Tile kDragged = game::Tile::Image2;
constexpr int kGrip = game::kControlSize / 2;

// Lets a program under SDL take in what showing its window brought: mapping, the
// frame, the first exposure.
template <typename Pump>
void Settle(Pump pump) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < end) {
        pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// A point of the board in its window's own pixels, at the window's scale.
platform::Point InWindow(ClientPoint at, int scale) { return {at.x * scale, at.y * scale}; }

// A pointer event pushed on SDL's queue, as SDL queues what it reads from the window system.
void PushMouse(Uint32 type, Uint32 window, platform::Point at) {
    if (type == SDL_MOUSEMOTION)
        harness::PushDragMotion(window, at);
    else
        harness::PushLeftButton(window, type, at);
}

bool Inside(Rect inner, Rect outer) { return platform::intersection(inner, outer) == inner; }

// The game's side. What each move of the tile leaves for the next paint to repaint
// and present is read from the form right after the move handler ran; it is in board
// pixels, and the present copies scale x scale screen pixels for each.
class GameBoard : public Subject {
public:
    ClientPoint tileCentre() const override {
        const game::GameState& state = ui::Form1->State();
        return {state.Left(kDragged) + kGrip, state.Top(kDragged) + kGrip};
    }
    std::int64_t movePixels() const override { return pixels_; }
    int strayAreas() const override { return stray_; }

protected:
    void countRepaints() {
        platform::Picture& tile = ui::Form1->TileImage(kDragged);
        tile.onMouseMove = [this, &tile, inner = tile.onMouseMove](platform::Control& sender, platform::MouseButton button,
                                                                  platform::ShiftState shift, int x, int y) {
            const Rect left = tile.bounds();
            inner(sender, button, shift, x, y);
            const std::int64_t scale = tile.form().scale();
            for (const Rect& area : tile.form().invalidRects()) {
                pixels_ += static_cast<std::int64_t>(area.width) * area.height * scale * scale;
                if (!Inside(area, left) && !Inside(area, tile.bounds())) ++stray_;
            }
        };
    }

private:
    std::int64_t pixels_ = 0;
    int stray_ = 0;
};

class HeadlessGame final : public GameBoard {
public:
    explicit HeadlessGame(int scale) : headless_(scale) {
        ui::Form1->show();
        driver().settle();
        countRepaints();
    }
    void press(ClientPoint at) override { driver().press(onScreen(at)); }
    void moveTo(ClientPoint at) override { driver().move(onScreen(at)); }
    void release(ClientPoint at) override { driver().release(onScreen(at)); }
    void tick() override { driver().advance(game::kTickMillis); }

private:
    platform::Headless& driver() { return headless_; }
    static platform::Point onScreen(ClientPoint at) {
        const int scale = ui::Form1->scale();
        return ui::Form1->clientOrigin() + platform::Point{at.x * scale, at.y * scale};
    }

    // The time of day seeds the problems: step it, so that each problem is drawn afresh.
    int millisecond_ = 0;
    platform::Headless headless_;
    ui::Forms forms_{headless_.app(), [this] { return game::TimeOfDay{9, 30, 0, millisecond_++ % 1000}; }};
};

class SdlGame final : public GameBoard {
public:
    explicit SdlGame(int scale) {
        ui::Form1->show();
        Settle([this] { app_.processMessages(); });
        if (app_.scale() != scale)
            throw std::runtime_error("the board came up at scale " + std::to_string(app_.scale()) + ", not " +
                                     std::to_string(scale) + " (the display's Xft.dpi, or a screen too small)");
        window_ = boardWindow();
        countRepaints();
    }
    void press(ClientPoint at) override { send(SDL_MOUSEBUTTONDOWN, at); }
    void moveTo(ClientPoint at) override { send(SDL_MOUSEMOTION, at); }
    void release(ClientPoint at) override { send(SDL_MOUSEBUTTONUP, at); }
    // Straight to the handler: waiting for the timer would measure nothing but sleep.
    void tick() override {
        ui::Form1->Timer1Timer();
        app_.processMessages();
    }

private:
    void send(Uint32 type, ClientPoint at) {
        PushMouse(type, window_, InWindow(at, app_.scale()));
        app_.processMessages();
    }
    static Uint32 boardWindow() {
        if (const Uint32 id = harness::SdlWindowTitled(ui::Form1->caption())) return id;
        throw std::runtime_error("the board's SDL window is not there");
    }

    platform::Application app_{platform::makeSdlBackend()};
    ui::Forms forms_{app_};
    Uint32 window_ = 0;
};

class Floor final : public Subject {
public:
    explicit Floor(int scale) : board_({.withTile = true, .scale = scale}) { Settle([this] { board_.pump(); }); }
    void press(ClientPoint at) override { send(SDL_MOUSEBUTTONDOWN, at); }
    void moveTo(ClientPoint at) override { send(SDL_MOUSEMOTION, at); }
    void release(ClientPoint at) override { send(SDL_MOUSEBUTTONUP, at); }
    ClientPoint tileCentre() const override {
        return {board_.tile().x / board_.scale() + kGrip, board_.tile().y / board_.scale() + kGrip};
    }
    std::int64_t movePixels() const override { return board_.tilePixelsPresented(); }

private:
    void send(Uint32 type, ClientPoint at) {
        PushMouse(type, board_.windowId(), InWindow(at, board_.scale()));
        board_.pump();
    }

    floor_sdl::FloorBoard board_;
};

}  // namespace

const std::vector<std::string>& SubjectNames() {
    static const std::vector<std::string> names = {
        "game_headless", "game_offscreen", "floor_offscreen", "game_x11", "floor_x11",
        "game_headless@2", "game_x11@2", "floor_x11@2",
    };
    return names;
}

int ScaleOf(const std::string& name) {
    const std::size_t at = name.find('@');
    return at == std::string::npos ? 1 : std::atoi(name.c_str() + at + 1);
}

std::unique_ptr<Subject> MakeSubject(const std::string& name) {
    const std::string base = name.substr(0, name.find('@'));
    const int scale = ScaleOf(name);
    if (scale < 1) throw std::invalid_argument("no scale in " + name);
    if (base == "game_headless") return std::make_unique<HeadlessGame>(scale);
    setenv("SDL_VIDEODRIVER", base.ends_with("_x11") ? "x11" : "offscreen", 1);
    if (base == "game_x11" || base == "game_offscreen") return std::make_unique<SdlGame>(scale);
    if (base == "floor_x11" || base == "floor_offscreen") return std::make_unique<Floor>(scale);
    throw std::invalid_argument("no subject called " + name);
}

// Diagonal legs of ten four-pixel moves, zigzagging across the five boxes and back,
// so that the tile keeps over the grid; the path starts again where it began.
ClientPoint PathPoint(int step) {
    static const std::vector<ClientPoint> loop = [] {
        std::vector<ClientPoint> corners;
        for (int leg = 0; leg <= 8; ++leg) corners.push_back({60 + 40 * leg + kGrip, (leg % 2 ? 130 : 90) + kGrip});
        for (int leg = 7; leg >= 0; --leg) corners.push_back(corners[leg]);
        std::vector<ClientPoint> points{corners.front()};
        for (std::size_t i = 1; i < corners.size(); ++i)
            for (ClientPoint at : harness::DragPath(corners[i - 1], corners[i], 4)) points.push_back(at);
        points.pop_back();  // the start again
        return points;
    }();
    return loop[static_cast<std::size_t>(step) % loop.size()];
}

void DragMoves(Subject& subject, int first, int count) {
    for (int step = first; step < first + count; ++step) subject.moveTo(PathPoint(step));
}

}  // namespace bench
