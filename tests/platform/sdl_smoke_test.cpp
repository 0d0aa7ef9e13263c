// The layer over real SDL, with SDL's offscreen driver: windows, painting and the loop
// work end to end. Each test sets the driver before SDL starts.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "tests/platform/backend_scene.h"
#include "tests/platform/mouse_log.h"
#include "platform/backends/sdl/sdl_backend.h"
#include "platform/gui/application.h"
#include "platform/gui/form.h"
#include "platform/gui/label.h"
#include "platform/gui/picture.h"
#include "platform/gui/timer.h"
#include "tests/harness/display_failure.h"
#include "tests/harness/sdl_input.h"

namespace platform {
namespace {

TEST(SdlSmoke, ShowsPaintsAndRunsUntilATimerClosesTheMainForm) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Application app(makeSdlBackend());
    app.setWindowClass("io.github.piyopoko.test");
    testing::TickingBoard board(app);
    board.onTick = [&](int) {
        board.main.canvas().moveTo(0, 60);
        board.main.canvas().lineTo(120, 60);
    };
    board.main.show();

    app.run();

    EXPECT_EQ(board.ticks, testing::TickingBoard::kTicks);
    EXPECT_EQ(board.main.surface().at(13, 20), kMaroon.pixel());
    EXPECT_EQ(board.main.surface().at(5, 60), kBlack.pixel());
    EXPECT_EQ(board.main.surface().at(5, 20), kGreen.pixel());
}

Uint32 sdlWindowTitled(const char* title) {
    const Uint32 id = harness::SdlWindowTitled(title);
    if (!id) ADD_FAILURE() << "no SDL window titled " << title;
    return id;
}

// Once another window has taken the keyboard focus, SDL reports a drag at that window,
// relative to it. The tile must still follow the pointer's place on the screen.
TEST(SdlSmoke, DragReportedAtAnotherWindowReachesTheCapturingControl) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Application app(makeSdlBackend());
    Form main(app), other(app);
    testing::placeForm(main, "main", {200, 100, 464, 281}).show();
    testing::placeForm(other, "other", {20, 300, 160, 160}).show();
    Picture tile(main);
    tile.setBounds({16, 192, 33, 33});
    testing::MouseLog log;
    log.watch(tile, "tile");
    app.processMessages();
    const Uint32 mainId = sdlWindowTitled("main"), otherId = sdlWindowTitled("other");

    harness::PushLeftButton(mainId, SDL_MOUSEBUTTONDOWN, {16 + 5, 192 + 6});
    // The screen point (176, 442): over the other window, 150 below the tile's top-left.
    harness::PushDragMotion(otherId, {156, 142});
    harness::PushLeftButton(otherId, SDL_MOUSEBUTTONUP, {156, 142});
    app.processMessages();

    using B = MouseButton;
    EXPECT_EQ(log.records(), (std::vector<testing::MouseRecord>{{"tile", 'D', B::Left, {5, 6}},
                                                                 {"tile", 'M', B::Left, {-40, 150}},
                                                                 {"tile", 'U', B::Left, {-40, 150}}}));
}

void openWindowWithoutDisplay(const char* driver) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    if (driver)
        setenv("SDL_VIDEODRIVER", driver, 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    Application app(makeSdlBackend());
    Form form(app);
}

TEST(SdlSmokeDeathTest, WithoutADisplayItSaysSoAndExits) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto saysNoDisplay = harness::OneLineSaying(harness::kNoDisplay);
    EXPECT_EXIT(openWindowWithoutDisplay(nullptr), ::testing::ExitedWithCode(1), saysNoDisplay);
    EXPECT_EXIT(openWindowWithoutDisplay("x11"), ::testing::ExitedWithCode(1), saysNoDisplay);
}

}  // namespace
}  // namespace platform
