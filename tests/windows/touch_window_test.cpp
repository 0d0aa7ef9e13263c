// A finger and a pen on the Win32 backend's real windows (under Wine in `make test`): the
// system's gestures are turned off for every window, and the mouse messages Windows makes
// from a pen or a finger are not taken for the mouse's. What only a touch screen can
// confirm (the pointer messages themselves, which Wine never sends of a pen or a finger)
// pointer_messages_test.cpp tries without a window, and the README lists.
#include <gtest/gtest.h>

#include <vector>

#include "platform/backends/win32/win32_backend.h"
#include "platform/backends/win32/win32_touch_constants.h"

namespace platform::win32 {
namespace {

constexpr Rect kClient{120, 90, 200, 100};

class TouchOnAWindow : public ::testing::Test {
protected:
    TouchOnAWindow() {
        window = backend.createWindow("ぴよぽこ", kClient, BorderStyle::Single);
        backend.show(window);
        hwnd = backend.hwndOf(window);
        while (backend.waitEvent(0)) {
        }
    }

    Win32Backend backend;
    int window = -1;
    HWND hwnd = nullptr;
};

TEST_F(TouchOnAWindow, PressAndHoldTapFeedbackAndFlicksAreOffForEveryWindow) {
    const int owned = backend.createWindow("もどる", {400, 300, 100, 80}, BorderStyle::Sizeable);
    backend.setOwner(owned, window);
    backend.show(owned);
    const DWORD off = kTabletDisablePressAndHold | kTabletDisablePenTapFeedback | kTabletDisablePenBarrelFeedback |
                      kTabletDisableFlicks;
    ASSERT_EQ(off, 0x00010019u);  // as Microsoft documents the four
    for (HWND shown : {hwnd, backend.hwndOf(owned)}) {
        // Asked before the first contact, from the window's properties ...
        EXPECT_EQ(reinterpret_cast<ULONG_PTR>(GetPropW(shown, L"MicrosoftTabletPenServiceProperty")), off);
        // ... and as each contact goes down, at its place on the screen.
        const LPARAM at = MAKELPARAM(kClient.x + 10, kClient.y + 10);
        EXPECT_EQ(static_cast<DWORD>(SendMessageW(shown, 0x02CC, 0, at)), off);
    }
}

INPUT button(DWORD flags, ULONG_PTR extraInfo) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.dwExtraInfo = extraInfo;
    return input;
}

// A finger's tap, as the mouse messages Windows makes of it, then the mouse's own click:
// only the mouse's is a press. The click is waited for, within a bound; the tap's messages
// came before it in the same queue.
TEST_F(TouchOnAWindow, TheMouseMessagesMadeFromAFingerAreNotTheMouses) {
    // The pointer goes back where it was: the other tests' windows open where it is now.
    POINT was{};
    ASSERT_TRUE(GetCursorPos(&was));
    struct PutBack {
        POINT at;
        ~PutBack() { SetCursorPos(at.x, at.y); }
    } putBack{was};
    ASSERT_TRUE(SetCursorPos(kClient.x + 50, kClient.y + 40));
    INPUT inputs[] = {button(MOUSEEVENTF_LEFTDOWN, 0xFF515780), button(MOUSEEVENTF_LEFTUP, 0xFF515780),
                      button(MOUSEEVENTF_LEFTDOWN, 0), button(MOUSEEVENTF_LEFTUP, 0)};
    ASSERT_EQ(SendInput(4, inputs, sizeof(INPUT)), 4u);
    std::vector<Event> presses;
    for (int look = 0; look < 200 && presses.size() < 2; ++look) {
        while (auto event = backend.waitEvent(0))
            if (event->type != EventType::MouseMove) presses.push_back(*event);
        if (presses.size() < 2) Sleep(10);
    }
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].type, EventType::MouseDown);
    EXPECT_EQ(presses[1].type, EventType::MouseUp);
    EXPECT_EQ(presses[0].position, (Point{kClient.x + 50, kClient.y + 40}));
    while (auto event = backend.waitEvent(0)) EXPECT_EQ(event->type, EventType::MouseMove);
}

}  // namespace
}  // namespace platform::win32
