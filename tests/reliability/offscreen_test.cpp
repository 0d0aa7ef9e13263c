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
#include "tests/harness/sdl_input.h"
#include "ui/forms.h"
#include "ui/unit1.h"
#include "ui/unit3.h"

namespace reliability {
namespace {

namespace facts = board_facts;

// Drags the tile under (x, y) of the board in small steps, so that its top-left corner
// lands on (left, top).
void Drag(Uint32 board, int x, int y, int left, int top) {
    const platform::Point from{x, y}, to{left + 16, top + 16};
    harness::PushLeftButton(board, SDL_MOUSEBUTTONDOWN, from);
    for (const platform::Point at : harness::DragPath(from, to, 8)) harness::PushDragMotion(board, at);
    harness::PushLeftButton(board, SDL_MOUSEBUTTONUP, to);
}

TEST(Offscreen, TheGamePlaysAndEndsWhenItsWindowIsClosed) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    platform::Application app(platform::makeSdlBackend());
    ui::Forms forms(app);
    ui::Form1->show();
    app.processMessages();
    const Uint32 board = harness::SdlWindowTitled(std::string(facts::kMainWindow.caption));
    ASSERT_NE(board, 0u) << "no SDL window titled " << facts::kMainWindow.caption;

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

    harness::PushCloseBox(board);
    app.processMessages();
    EXPECT_TRUE(app.terminated());
}

}  // namespace
}  // namespace reliability
