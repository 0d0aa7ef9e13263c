// The windowing layer over the Win32 backend, end to end inside one process: forms,
// painting, timers, the loop, and the mouse as Windows delivers it, with messages posted
// to the real windows.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>

#include "tests/platform/backend_scene.h"
#include "tests/platform/mouse_log.h"
#include "platform/gui/application.h"
#include "platform/backends/win32/win32_backend.h"
#include "platform/gui/form.h"
#include "platform/gui/label.h"
#include "platform/gui/picture.h"
#include "platform/gui/timer.h"
#include "tests/windows/window_pos_spy.h"

namespace platform {
namespace {

LPARAM at(Point p) { return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)); }

using testing::placeForm;

class LayerOverWin32 : public ::testing::Test {
protected:
    LayerOverWin32() : backend(new win32::Win32Backend), app(std::unique_ptr<Backend>(backend)) {}

    win32::Win32Backend* backend;  // owned by the application
    Application app;
};

TEST_F(LayerOverWin32, ShowsPaintsAndRunsUntilATimerClosesTheMainForm) {
    testing::TickingBoard board(app);
    COLORREF shownAtTile = 0, shownAtBoard = 0;
    board.onTick = [&](int tick) {
        if (tick != 2) return;
        HDC screen = GetDC(backend->hwndOf(1));
        shownAtTile = GetPixel(screen, 14, 20);
        shownAtBoard = GetPixel(screen, 5, 5);
        ReleaseDC(backend->hwndOf(1), screen);
    };

    app.run();

    EXPECT_EQ(board.ticks, testing::TickingBoard::kTicks);
    EXPECT_EQ(board.main.surface().at(14, 20), kMaroon.pixel());
    EXPECT_EQ(shownAtTile, RGB(128, 0, 0));  // painted and presented by the first tick
    EXPECT_EQ(shownAtBoard, RGB(0, 128, 0));
}

// A board shown with one tile at its home, whose mouse events are logged.
class DragOverWin32 : public LayerOverWin32 {
protected:
    DragOverWin32() {
        placeForm(main, "main", {200, 100, 464, 281}).show();
        tile.setBounds({16, 192, 33, 33});
        log.watch(tile, "tile");
        app.processMessages();
        board = backend->hwndOf(1);
    }

    Form main{app};
    Picture tile{main};
    testing::MouseLog log;
    HWND board = nullptr;
};

// Windows sends a captured drag to the window pressed, relative to it, wherever the
// pointer goes: the control still gets every event at the pointer's place.
TEST_F(DragOverWin32, ADragOutsideTheWindowReachesThePressedControl) {
    Form other(app);
    placeForm(other, "other", {20, 450, 100, 100}).show();
    app.processMessages();

    PostMessageW(board, WM_LBUTTONDOWN, MK_LBUTTON, at({16 + 5, 192 + 6}));
    app.processMessages();
    EXPECT_EQ(GetCapture(), board);
    PostMessageW(board, WM_MOUSEMOVE, MK_LBUTTON, at({-150, 380}));  // over the other window
    PostMessageW(board, WM_LBUTTONUP, 0, at({-150, 380}));
    app.processMessages();

    using B = MouseButton;
    EXPECT_EQ(log.records(), (std::vector<testing::MouseRecord>{{"tile", 'D', B::Left, {5, 6}},
                                                                 {"tile", 'M', B::Left, {-166, 188}},
                                                                 {"tile", 'U', B::Left, {-166, 188}}}));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(DragOverWin32, ADragWhoseCaptureIsTakenEndsWithAReleaseFarAway) {
    HWND stranger = CreateWindowExW(0, L"STATIC", L"stranger", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);

    PostMessageW(board, WM_LBUTTONDOWN, MK_LBUTTON, at({20, 200}));
    app.processMessages();
    SetCapture(stranger);
    app.processMessages();

    // The real pointer may add a move of its own on the X server Wine draws on.
    ASSERT_GE(log.records().size(), 3u);
    EXPECT_EQ(log.records().front().kind, 'D');
    const testing::MouseRecord& release = log.records().back();
    EXPECT_EQ(release.kind, 'U');
    EXPECT_LT(release.at.x, -100000);
    // The next press starts afresh: nothing is still captured.
    PostMessageW(board, WM_LBUTTONDOWN, MK_LBUTTON, at({20, 200}));
    app.processMessages();
    EXPECT_EQ(log.records().back().at, (Point{4, 8}));
    ReleaseCapture();
    DestroyWindow(stranger);
}

TEST_F(LayerOverWin32, TheCloseBoxHidesAnOwnedFormAndEndsTheProgramOnTheMainOne) {
    Form main(app), owned(app);
    placeForm(main, "main", {200, 100, 200, 100});
    placeForm(owned, "owned", {250, 150, 100, 80});
    owned.setOwner(&main);
    int ticks = 0;
    Timer timer(main);
    timer.setInterval(1);
    timer.onTimer = [&](Timer&) {
        ++ticks;
        if (ticks == 1) owned.show();
        if (ticks == 2) PostMessageW(backend->hwndOf(2), WM_SYSCOMMAND, SC_CLOSE, 0);
        if (ticks == 4) {
            EXPECT_FALSE(owned.visible());
            EXPECT_FALSE(IsWindowVisible(backend->hwndOf(2)));
            PostMessageW(backend->hwndOf(1), WM_SYSCOMMAND, SC_CLOSE, 0);
        }
    };
    app.run();
    EXPECT_GE(ticks, 4);
    EXPECT_TRUE(app.terminated());
}

// As on a monitor of another density: Windows asks the window's size there, proposes a
// place with it, and the forms take the whole-number scale the density asks for, the
// board its size at that scale, at the place proposed.
struct DensityCase {
    const char* name;
    unsigned dpi;
    int scale;
    // Wine draws the frame of the density it runs at, not of one it is only told of: where
    // the layer does not size the board anew, its client may be off by the difference.
    int frameSlack;
};

std::ostream& operator<<(std::ostream& out, const DensityCase& c) { return out << c.name; }

class NewDensity : public LayerOverWin32, public ::testing::WithParamInterface<DensityCase> {};

TEST_P(NewDensity, SettlesItsScaleAndSizesTheBoardByIt) {
    const DensityCase& c = GetParam();
    Form main(app);
    placeForm(main, "main", {40, 30, 120, 80}).show();
    app.processMessages();
    ASSERT_EQ(app.scale(), 1);
    HWND hwnd = backend->hwndOf(1);
    const std::optional<RECT> proposed = win32::testing::ProposedAtDensity(hwnd, c.dpi, {80, 60});
    ASSERT_TRUE(proposed);
    const win32::testing::WindowPosSpy spy;
    ASSERT_TRUE(spy.watching());
    win32::testing::SendDensityChange(hwnd, c.dpi, *proposed);
    app.processMessages();
    EXPECT_EQ(app.scale(), c.scale);
    RECT client;
    // The window manager Wine draws under answers the resize in its own time: a bound on
    // the wait, not a pace.
    for (int look = 0; look < 200; ++look) {
        GetClientRect(hwnd, &client);
        if (std::abs(client.right - 120 * c.scale) <= c.frameSlack &&
            std::abs(client.bottom - 80 * c.scale) <= c.frameSlack)
            break;
        Sleep(10);
        app.processMessages();
    }
    EXPECT_NEAR(client.right, 120 * c.scale, c.frameSlack);
    EXPECT_NEAR(client.bottom, 80 * c.scale, c.frameSlack);
    // Where Windows proposed, not the old place scaled: what the program asked for. The
    // window manager may still be answering the show when it is asked.
    const std::optional<RECT> asked = spy.lastPlaceAskedFor(hwnd);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->left, 80);
    EXPECT_EQ(asked->top, 60);
    // And the window gets there, give or take the frame the window manager adds.
    EXPECT_TRUE(win32::testing::ComesToLieAt(hwnd, *asked, 32, [&] { app.processMessages(); }));
}

INSTANTIATE_TEST_SUITE_P(Densities, NewDensity,
                         ::testing::Values(DensityCase{"twice", 192, 2, 0},
                                           // 125 %: still scale 1, so the board keeps its size
                                           DensityCase{"a_quarter_more", 120, 1, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
