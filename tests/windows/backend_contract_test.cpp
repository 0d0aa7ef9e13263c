// The Win32 backend against the promises of backend.h that only the windows themselves
// show, with real windows (under Wine in `make test`, on a bare X server: windows go
// exactly where they are put); what the seam alone shows, every backend's contract test
// checks (tests/backend/). Messages are sent as Windows would send them; what comes out is
// read from the backend's events and from the windows themselves.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/backends/win32/win32_backend.h"
#include "platform/backends/win32/win32_mouse.h"
#include "tests/windows/window_pos_spy.h"

namespace platform::win32 {
namespace {

constexpr Rect kClient{120, 90, 200, 100};

std::vector<Event> drain(Backend& backend) {
    std::vector<Event> events;
    while (auto event = backend.waitEvent(0)) events.push_back(*event);
    return events;
}

Rect clientOnScreen(HWND hwnd) {
    RECT client;
    GetClientRect(hwnd, &client);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    return {origin.x, origin.y, client.right, client.bottom};
}

LPARAM at(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

class Win32BackendTest : public ::testing::Test {
protected:
    Win32BackendTest() { window = backend.createWindow("ぴよぽこ", kClient, BorderStyle::Single); }

    // Shown, with the events that showing brings already taken.
    void showWindow() {
        frame = backend.show(window);
        hwnd = backend.hwndOf(window);
        drain(backend);
    }

    Win32Backend backend;
    int window = -1;
    HWND hwnd = nullptr;
    FrameInsets frame;
};

TEST_F(Win32BackendTest, AWindowIsMadeWhenFirstShownWithItsClientAreaWhereAsked) {
    EXPECT_EQ(backend.hwndOf(window), nullptr);
    backend.hide(window);  // nothing on the screen yet: nothing to do
    backend.raise(window);
    showWindow();
    ASSERT_NE(hwnd, nullptr);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    wchar_t title[32] = {};
    GetWindowTextW(hwnd, title, 32);
    EXPECT_STREQ(title, L"ぴよぽこ");
    EXPECT_EQ(clientOnScreen(hwnd), kClient);
    RECT outer;
    GetWindowRect(hwnd, &outer);
    EXPECT_EQ(frame, (FrameInsets{kClient.x - outer.left, kClient.y - outer.top, outer.right - kClient.right(),
                                  outer.bottom - kClient.bottom()}));
    EXPECT_GT(frame.top, frame.bottom);  // the title bar
    backend.hide(window);
    EXPECT_FALSE(IsWindowVisible(hwnd));
    EXPECT_EQ(backend.hwndOf(window), hwnd);  // hidden, not unmade
}

// What is set before the first show is kept for it, and lands on the window it makes.
TEST_F(Win32BackendTest, SettingsMadeBeforeTheFirstShowAreTheWindowsOnceShown) {
    const Rect moved{300, 200, 164, 81};
    backend.setCaption(window, "もどる");
    backend.setClientRect(window, moved);
    backend.setBorderStyle(window, BorderStyle::Sizeable);
    backend.setIcon(window, Image(16, 16, kMaroon.pixel()));
    ASSERT_EQ(backend.hwndOf(window), nullptr);
    showWindow();
    wchar_t title[32] = {};
    GetWindowTextW(hwnd, title, 32);
    EXPECT_STREQ(title, L"もどる");
    EXPECT_EQ(clientOnScreen(hwnd), moved);
    EXPECT_TRUE(GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_THICKFRAME);
    EXPECT_NE(SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageW(hwnd, WM_GETICON, ICON_SMALL, 0), 0);
}

TEST_F(Win32BackendTest, HandlesAreNewForEveryWindow) {
    const int second = backend.createWindow("b", kClient, BorderStyle::Single);
    backend.destroyWindow(second);
    const int third = backend.createWindow("c", kClient, BorderStyle::Single);
    EXPECT_EQ(window, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(third, 3);
    backend.show(third);
    EXPECT_NE(backend.hwndOf(third), nullptr);
}

TEST_F(Win32BackendTest, MovesAndResizesTheClientArea) {
    showWindow();
    const Rect moved{300, 200, 464, 281};
    backend.setClientRect(window, moved);
    EXPECT_EQ(clientOnScreen(hwnd), moved);
}

TEST_F(Win32BackendTest, AFixedFrameCannotBeResizedOrMaximisedAndKeepsItsClientArea) {
    showWindow();
    const auto style = [&] { return GetWindowLongPtrW(hwnd, GWL_STYLE); };
    EXPECT_FALSE(style() & WS_THICKFRAME);
    EXPECT_FALSE(style() & WS_MAXIMIZEBOX);
    backend.setBorderStyle(window, BorderStyle::Sizeable);
    EXPECT_TRUE(style() & WS_THICKFRAME);
    EXPECT_EQ(clientOnScreen(hwnd), kClient);
    backend.setBorderStyle(window, BorderStyle::Single);
    EXPECT_FALSE(style() & WS_THICKFRAME);
    EXPECT_EQ(clientOnScreen(hwnd), kClient);
}

// Whichever of the two is shown first, and whenever the owner is named.
struct OwnerCase {
    const char* name;
    bool ownerShownFirst;
    bool namedAfterShowing;
};

std::ostream& operator<<(std::ostream& out, const OwnerCase& c) { return out << c.name; }

class OwnedWindow : public Win32BackendTest, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(OwnedWindow, NamesItsOwner) {
    const OwnerCase& c = GetParam();
    const int owned = backend.createWindow("owned", {400, 300, 100, 100}, BorderStyle::Sizeable);
    if (!c.namedAfterShowing) backend.setOwner(owned, window);
    for (const int shown : c.ownerShownFirst ? std::vector{window, owned} : std::vector{owned, window}) backend.show(shown);
    if (c.namedAfterShowing) backend.setOwner(owned, window);
    EXPECT_EQ(GetWindow(backend.hwndOf(owned), GW_OWNER), backend.hwndOf(window));
    backend.setOwner(owned, -1);
    EXPECT_EQ(GetWindow(backend.hwndOf(owned), GW_OWNER), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Orders, OwnedWindow,
                         ::testing::Values(OwnerCase{"owner_shown_first", true, false},
                                           OwnerCase{"owned_shown_first", false, false},
                                           OwnerCase{"named_once_both_are_shown", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// An owner destroyed before the window it owns is first shown leaves it with none.
TEST_F(Win32BackendTest, AWindowWhoseOwnerIsGoneIsShownWithNone) {
    const int owner = backend.createWindow("owner", {400, 300, 100, 100}, BorderStyle::Sizeable);
    backend.setOwner(window, owner);
    backend.destroyWindow(owner);
    showWindow();
    EXPECT_EQ(GetWindow(hwnd, GW_OWNER), nullptr);
}

TEST_F(Win32BackendTest, TheIconIsTheImageGiven) {
    showWindow();
    backend.setIcon(window, Image(16, 16, kMaroon.pixel()));
    EXPECT_NE(SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageW(hwnd, WM_GETICON, ICON_SMALL, 0), 0);
}

TEST_F(Win32BackendTest, PresentPutsTheRectanglesOnTheScreen) {
    showWindow();
    Image surface(kClient.width, kClient.height, kGreen.pixel());
    for (int y = 10; y < 20; ++y)
        for (int x = 30; x < 50; ++x) surface.at(x, y) = kMaroon.pixel();
    const Rect rects[] = {{0, 0, kClient.width, kClient.height}};
    backend.present(window, surface, rects);
    HDC screen = GetDC(hwnd);
    EXPECT_EQ(GetPixel(screen, 35, 15), RGB(128, 0, 0));
    EXPECT_EQ(GetPixel(screen, 5, 5), RGB(0, 128, 0));
    // Only the rectangles given are brought up to date, every one of them.
    for (const Point p : {Point{5, 5}, Point{100, 50}, Point{150, 80}, Point{120, 60}}) surface.at(p.x, p.y) = kWhite.pixel();
    const Rect two[] = {{100, 50, 1, 1}, {150, 80, 1, 1}};
    backend.present(window, surface, two);
    EXPECT_EQ(GetPixel(screen, 100, 50), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(screen, 150, 80), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(screen, 120, 60), RGB(0, 128, 0));  // between the two
    EXPECT_EQ(GetPixel(screen, 5, 5), RGB(0, 128, 0));
    ReleaseDC(hwnd, screen);
}

// What the window system uncovers is put back as last presented, by the backend alone: no
// newer pixel of the surface shows that was never presented.
TEST_F(Win32BackendTest, AnUncoveredAreaShowsWhatWasPresented) {
    showWindow();
    Image surface(kClient.width, kClient.height, kGreen.pixel());
    const Rect all[] = {{0, 0, kClient.width, kClient.height}};
    backend.present(window, surface, all);
    surface.at(20, 20) = kWhite.pixel();  // never presented
    HDC screen = GetDC(hwnd);
    const RECT lost{0, 0, 40, 40};
    FillRect(screen, &lost, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));  // as another window would leave it
    ASSERT_EQ(GetPixel(screen, 10, 10), RGB(0, 0, 0));
    RedrawWindow(hwnd, &lost, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(GetPixel(screen, 10, 10), RGB(0, 128, 0));
    EXPECT_EQ(GetPixel(screen, 20, 20), RGB(0, 128, 0));
    ReleaseDC(hwnd, screen);
}

TEST_F(Win32BackendTest, TheCloseBoxIsAnEventAndLeavesTheWindowAlone) {
    showWindow();
    SendMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    const std::vector<Event> events = drain(backend);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, EventType::CloseBox);
    EXPECT_EQ(events[0].window, window);
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_TRUE(IsWindowVisible(hwnd));
}

TEST_F(Win32BackendTest, MouseEventsArePlacedOnTheScreenNamingNoWindow) {
    showWindow();
    PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at(5, 6));
    PostMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, at(-40, 150));
    const std::vector<Event> events = drain(backend);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, EventType::MouseDown);
    EXPECT_EQ(events[0].position, (Point{kClient.x + 5, kClient.y + 6}));
    EXPECT_EQ(events[0].window, -1);
    EXPECT_EQ(events[1].position, (Point{kClient.x - 40, kClient.y + 150}));  // left of the window
}

TEST_F(Win32BackendTest, CaptureGoesToThePressedWindowAndEndsQuietly) {
    showWindow();
    PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at(5, 6));
    drain(backend);
    backend.captureMouse(true);
    EXPECT_EQ(GetCapture(), hwnd);
    backend.captureMouse(false);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(drain(backend).empty());
}

// Another window taking the capture during a drag is reported, once, whichever button
// the drag holds: how the drag ends is the layer's. The layer's own release afterwards
// takes nothing from the stranger and adds nothing.
TEST_F(Win32BackendTest, ACaptureTakenByAnotherWindowIsReportedOnce) {
    showWindow();
    HWND stranger = CreateWindowExW(0, L"STATIC", L"stranger", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    for (const auto& [press, held] : {std::pair{WM_LBUTTONDOWN, MK_LBUTTON}, std::pair{WM_RBUTTONDOWN, MK_RBUTTON}}) {
        PostMessageW(hwnd, press, held, at(5, 6));
        drain(backend);
        backend.captureMouse(true);
        SetCapture(stranger);
        const std::vector<Event> events = drain(backend);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, EventType::CaptureLost);
        backend.captureMouse(false);
        EXPECT_EQ(GetCapture(), stranger);
        EXPECT_TRUE(drain(backend).empty());
        ReleaseCapture();
    }
    DestroyWindow(stranger);
}

TEST_F(Win32BackendTest, MovingAShownWindowTellsWhereItsClientAreaWent) {
    showWindow();
    SetWindowPos(hwnd, nullptr, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const std::vector<Event> events = drain(backend);
    ASSERT_FALSE(events.empty());
    const Event& last = events.back();
    EXPECT_EQ(last.type, EventType::FrameChanged);
    EXPECT_EQ(last.window, window);
    EXPECT_EQ(last.client, clientOnScreen(hwnd));
    EXPECT_EQ(last.frame, frame);
}

// As when the window is dragged onto a monitor of another density: the window takes the
// place Windows proposes, and the layer is told to settle its scale anew.
TEST_F(Win32BackendTest, ANewDensityIsAScaleChange) {
    showWindow();
    EXPECT_EQ(backend.preferredScale(), 1);
    RECT proposed{100, 80, 100 + 500, 80 + 300};
    const testing::WindowPosSpy spy;
    ASSERT_TRUE(spy.watching());
    SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&proposed));
    std::vector<Event> events = drain(backend);
    ASSERT_FALSE(events.empty());
    // First, so that the moves after it are read at the new scale.
    EXPECT_EQ(events.front().type, EventType::ScaleChanged);
    EXPECT_EQ(backend.preferredScale(), 2);
    // What the backend asked Windows for; the window manager Wine draws under answers in
    // its own time, and may still be answering the show.
    const std::optional<RECT> asked = spy.lastPlaceAskedFor(hwnd);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->left, proposed.left);
    EXPECT_EQ(asked->top, proposed.top);
    EXPECT_EQ(asked->right, proposed.right);
    EXPECT_EQ(asked->bottom, proposed.bottom);
    // And the window gets there, give or take the frame the window manager adds.
    EXPECT_TRUE(testing::ComesToLieAt(hwnd, proposed, 32, [&] { drain(backend); }));
}

TEST_F(Win32BackendTest, WaitingWithNoTimeLeftReturnsAtOnceAndAMessageWakesAWaitWithNoLimit) {
    showWindow();
    EXPECT_FALSE(backend.waitEvent(0));
    EXPECT_TRUE(backend.eventsCanArrive());
    PostMessageW(hwnd, WM_LBUTTONUP, 0, at(1, 1));
    // The window manager may still be answering the show: its move comes first then.
    std::optional<Event> event;
    do event = backend.waitEvent(-1);
    while (event && (event->type == EventType::FrameChanged || event->type == EventType::Expose));
    ASSERT_TRUE(event);
    EXPECT_EQ(event->type, EventType::MouseUp);
}

TEST_F(Win32BackendTest, TheClockNeverGoesBackAndTheScreenHasRoom) {
    const Millis first = backend.clock().now();
    EXPECT_GE(backend.clock().now(), first);
    const Rect screen = backend.screenArea();
    EXPECT_GE(screen.width, 640);
    EXPECT_GE(screen.height, 400);
}

}  // namespace
}  // namespace platform::win32
