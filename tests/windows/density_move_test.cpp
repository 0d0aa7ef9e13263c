// A board taken to a monitor of another density, as a teacher takes it to a projector:
// Windows tells the window of the density while the move still goes on, and the layer
// hears of it only once the move is over. Under Wine, on one screen: the messages are sent
// as Windows sends them, and the person's further move is a move of the test's own.
#include <gtest/gtest.h>

#include <windows.h>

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
    const std::optional<RECT> proposed = win32::testing::ProposedAtDensity(hwnd, c.dpi, {80, 60});
    ASSERT_TRUE(proposed);
    const win32::testing::WindowPosSpy spy;
    ASSERT_TRUE(spy.watching());

    win32::testing::SendDensityChange(hwnd, c.dpi, *proposed);
    const RECT put{260, 180, 260 + proposed->right - proposed->left, 180 + proposed->bottom - proposed->top};
    SetWindowPos(hwnd, nullptr, put.left, put.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    app.processMessages();

    EXPECT_EQ(app.scale(), c.scale);
    // The last place asked for, by the test or by the program: where the person put it.
    const std::optional<RECT> asked = spy.lastPlaceAskedFor(hwnd);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->left, put.left);
    EXPECT_EQ(asked->top, put.top);
    // The window manager Wine draws under answers every move in its own time, the earlier
    // ones too, and Wine follows each answer: wait, within a bound, until the window lies
    // there at the board's size at the new scale, and the board's form knows it.
    const auto settled = [&] {
        RECT client{}, outer{};
        GetClientRect(hwnd, &client);
        GetWindowRect(hwnd, &outer);
        return client.right == 120 * c.scale && client.bottom == 80 * c.scale && outer.left == put.left &&
               outer.top == put.top && board.left() * c.scale == put.left && board.top() * c.scale == put.top;
    };
    for (int look = 0; look < 200 && !settled(); ++look) {
        Sleep(10);
        app.processMessages();
    }
    EXPECT_TRUE(settled());
    EXPECT_EQ(spy.lastPlaceAskedFor(hwnd)->left, put.left);
    EXPECT_EQ(spy.lastPlaceAskedFor(hwnd)->top, put.top);
    EXPECT_EQ(board.clientWidth(), 120);
}

INSTANTIATE_TEST_SUITE_P(Densities, MovedOn,
                         ::testing::Values(MoveCase{"to_twice", 192, 2},
                                           // 125 %: still scale 1, the board keeps its size
                                           MoveCase{"to_a_quarter_more", 120, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
