// A board taken to a monitor of another density, as a teacher takes it to a projector:
// Windows tells the window of the density while the move still goes on, and the layer
// hears of it only once the move is over. Under Wine, on one screen: the messages are sent
// as Windows sends them, and the person's further move is a move of the test's own.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>

#include "tests/platform/backend_scene.h"
#include "platform/gui/application.h"
#include "platform/backends/win32/win32_backend.h"
#include "platform/gui/form.h"
#include "tests/windows/window_pos_spy.h"

namespace platform {
namespace {

struct MoveCase {
    const char* name;
    unsigned dpi;
    int scale;
};

std::ostream& operator<<(std::ostream& out, const MoveCase& c) { return out << c.name; }

class MovedOn : public ::testing::TestWithParam<MoveCase> {
protected:
    MovedOn() : backend(new win32::Win32Backend), app(std::unique_ptr<Backend>(backend)) {}

    win32::Win32Backend* backend;  // owned by the application
    Application app;
};

// Where the window was last put, by Windows or by the person: never the place Windows
// proposed on the way.
TEST_P(MovedOn, TheBoardStaysWhereItWasLastPut) {
    const MoveCase& c = GetParam();
    Form board(app), feedback(app);
    testing::placeForm(board, "board", {40, 30, 120, 80}).show();
    testing::placeForm(feedback, "feedback", {150, 100, 100, 60});  // hidden, as the game's are
    feedback.setOwner(&board);
    app.processMessages();
    ASSERT_EQ(app.scale(), 1);
    HWND hwnd = backend->hwndOf(1);
    SIZE size{};
    ASSERT_TRUE(SendMessageW(hwnd, WM_GETDPISCALEDSIZE, c.dpi, reinterpret_cast<LPARAM>(&size)));
    RECT proposed{80, 60, 80 + size.cx, 60 + size.cy};
    const win32::testing::WindowPosSpy spy;
    ASSERT_TRUE(spy.watching());

    SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi), reinterpret_cast<LPARAM>(&proposed));
    const RECT put{260, 180, 260 + size.cx, 180 + size.cy};
    SetWindowPos(hwnd, nullptr, put.left, put.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    app.processMessages();

    EXPECT_EQ(app.scale(), c.scale);
    // The last place asked for, by the test or by the program: where the person put it.
    const std::optional<RECT> asked = spy.lastPlaceAskedFor(hwnd);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->left, put.left);
    EXPECT_EQ(asked->top, put.top);
    // At the board's size at the new scale, once the window manager Wine draws under has
    // answered: a bound on the wait, not a pace.
    RECT client{};
    for (int look = 0; look < 200; ++look) {
        GetClientRect(hwnd, &client);
        if (client.right == 120 * c.scale && client.bottom == 80 * c.scale) break;
        Sleep(10);
        app.processMessages();
    }
    EXPECT_EQ(client.right, 120 * c.scale);
    EXPECT_EQ(client.bottom, 80 * c.scale);
    EXPECT_TRUE(win32::testing::ComesToLieAt(hwnd, *spy.lastPlaceAskedFor(hwnd), 32, [&] { app.processMessages(); }));
    EXPECT_EQ(spy.lastPlaceAskedFor(hwnd)->left, put.left);
    // The board's form knows where it is, at the new scale.
    EXPECT_EQ(board.left() * c.scale, put.left);
    EXPECT_EQ(board.top() * c.scale, put.top);
}

INSTANTIATE_TEST_SUITE_P(Densities, MovedOn,
                         ::testing::Values(MoveCase{"to_twice", 192, 2},
                                           // 125 %: still scale 1, the board keeps its size
                                           MoveCase{"to_a_quarter_more", 120, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
