// The whole program over SDL's offscreen driver, asked for by name: real SDL windows with
// no screen to show them on. The game plays through SDL's own event queue and ends when
// its window is closed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/board_facts.h"
#include "platform/backends/sdl/sdl_backend.h"
#include "platform/gui/application.h"
#include "tests/harness/drag_path.h"
#include "ui/forms.h"
#include "ui/unit1.h"
#include "ui/unit3.h"

namespace reliability {
namespace {

namespace facts = board_facts;

Uint32 SdlWindowTitled(const std::string& title) {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id); window && title == SDL_GetWindowTitle(window)) return id;
    ADD_FAILURE() << "no SDL window titled " << title;
    return 0;
}

void PushButton(Uint32 window, Uint32 type, int x, int y) {
    SDL_Event event{};
    event.button = {type, 0, window, 0, SDL_BUTTON_LEFT, static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN), 1, 0, x, y};
    SDL_PushEvent(&event);
}

void PushMotion(Uint32 window, int x, int y) {
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.windowID = window;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

// Drags the tile under (x, y) of the board in small steps, so that its top-left corner
// lands on (left, top).
void Drag(Uint32 board, int x, int y, int left, int top) {
    const platform::Point from{x, y}, to{left + 16, top + 16};
    PushButton(board, SDL_MOUSEBUTTONDOWN, from.x, from.y);
    for (const platform::Point at : harness::DragPath(from, to, 8)) PushMotion(board, at.x, at.y);
    PushButton(board, SDL_MOUSEBUTTONUP, to.x, to.y);
}

TEST(Offscreen, TheGamePlaysAndEndsWhenItsWindowIsClosed) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    platform::Application app(platform::makeSdlBackend());
    ui::Forms forms(app);
    ui::Form1->show();
    app.processMessages();
    const Uint32 board = SdlWindowTitled(std::string(facts::kMainWindow.caption));

    const facts::Tile& plus = facts::kTiles[20];
    Drag(board, plus.homeLeft + 16, plus.homeTop + 16, 130, 100);  // the plus sign into its box
    const int wrong = ui::Form1->State().AddendB == 9 ? 1 : ui::Form1->State().AddendB + 1;
    const facts::Tile& digit = facts::kTiles[10 + wrong];  // second row
    Drag(board, digit.homeLeft + 16, digit.homeTop + 16, 200, 100);  // a wrong digit into the third box
    app.processMessages();

    EXPECT_EQ(ui::Form1->State().BoxDone[1], 1);
    EXPECT_EQ(ui::Form1->State().Left(game::Tile::Image22), 130);
    EXPECT_TRUE(ui::Form3->visible());
    EXPECT_EQ(ui::Form1->surface().at(2, 2) & 0xFFFFFF, facts::kMainWindow.colour);

    SDL_Event close{};
    close.window = {SDL_WINDOWEVENT, 0, board, SDL_WINDOWEVENT_CLOSE, 0, 0, 0, 0, 0};
    SDL_PushEvent(&close);
    app.processMessages();
    EXPECT_TRUE(app.terminated());
}

}  // namespace
}  // namespace reliability
