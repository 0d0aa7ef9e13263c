// The feedback windows over the Win32 backend, under Wine at 120 dpi with a frame as
// thick as Windows 10 draws it at 125 %: the layout stays at scale 1 there, and each
// window comes up with every control whole inside the client area Windows gives it.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tests/support/board_facts.h"
#include "tests/windows/window_pos_spy.h"
#include "platform/backends/win32/win32_backend.h"
#include "platform/gui/application.h"
#include "platform/gui/control.h"
#include "ui/forms.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"

namespace ui {
namespace {

namespace facts = board_facts;

// Wine draws a thinner frame than Windows: 4 pixels a side and 28 above at 120 dpi. For
// this session only, nothing written to the prefix, it draws one about as thick as
// Windows 10's at 125 %: 9 a side and 38 above. The old one is back at the end.
class WindowsFrame {
public:
    WindowsFrame() {
        old_.cbSize = sizeof old_;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof old_, &old_, 0);
        NONCLIENTMETRICSW thick = old_;
        thick.iBorderWidth = 6;
        thick.iCaptionHeight = 28;
        set_ = SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof thick, &thick, 0);
    }
    ~WindowsFrame() { SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof old_, &old_, 0); }
    WindowsFrame(const WindowsFrame&) = delete;
    WindowsFrame& operator=(const WindowsFrame&) = delete;

    bool set() const { return set_; }

private:
    NONCLIENTMETRICSW old_{};
    bool set_ = false;
};

// Whether the window's client area comes to be `size` within two seconds, `pump` taking
// in the window system's messages between looks: the window manager Wine draws under
// answers a resize in its own time. A bound, not a pace.
bool ClientComesToBe(HWND hwnd, SIZE size, const std::function<void()>& pump) {
    for (int look = 0; look < 200; ++look) {
        RECT client;
        GetClientRect(hwnd, &client);
        if (client.right == size.cx && client.bottom == size.cy) return true;
        Sleep(10);
        pump();
    }
    return false;
}

// The client point every control lies above and left of.
platform::Point Reach(const platform::Form& form) {
    platform::Point reach;
    for (const platform::Control* control : form.controls())
        reach = {std::max(reach.x, control->bounds().right()), std::max(reach.y, control->bounds().bottom())};
    return reach;
}

class FeedbackWindowsAt120Dpi : public ::testing::Test {
protected:
    WindowsFrame frame;  // before the first window
    platform::win32::Win32Backend* backend = new platform::win32::Win32Backend;  // owned by the application
    platform::Application app{std::unique_ptr<platform::Backend>(backend)};
    Forms forms{app};
};

TEST_F(FeedbackWindowsAt120Dpi, ComeUpWithEveryControlWhole) {
    ASSERT_EQ(GetDpiForSystem(), 120u) << "the Wine prefix should be at 120 dpi";
    ASSERT_TRUE(frame.set());
    const platform::win32::testing::WindowPosSpy spy;
    ASSERT_TRUE(spy.watching());
    Form1->show();
    app.processMessages();
    ASSERT_EQ(app.scale(), 1);

    const struct {
        platform::Form& form;
        const facts::Window& layout;
    } windows[] = {{*Form2, facts::kFeedbackWindows[0]}, {*Form3, facts::kFeedbackWindows[1]}};
    for (const auto& [form, layout] : windows) {
        SCOPED_TRACE(layout.name);
        form.show();
        app.processMessages();
        const HWND hwnd = FindWindowW(nullptr, std::wstring(layout.caption.begin(), layout.caption.end()).c_str());
        ASSERT_NE(hwnd, nullptr);
        const platform::FrameInsets drawn = form.frame();
        const platform::Point reach = Reach(form);
        // Kept to the outer size asked for, the frame would cut the controls.
        ASSERT_LT(layout.height - drawn.top - drawn.bottom, reach.y) << "a frame too thin to test anything";

        const std::optional<RECT> asked = spy.lastPlaceAskedFor(hwnd);
        ASSERT_TRUE(asked);
        const SIZE client{asked->right - asked->left - drawn.left - drawn.right,
                          asked->bottom - asked->top - drawn.top - drawn.bottom};
        EXPECT_GE(client.cx, reach.x);
        EXPECT_GE(client.cy, reach.y);
        ASSERT_TRUE(ClientComesToBe(hwnd, client, [&] { app.processMessages(); }))
            << "asked for a client of " << client.cx << " x " << client.cy;
        EXPECT_EQ(form.clientWidth(), client.cx);
        EXPECT_EQ(form.clientHeight(), client.cy);
        EXPECT_EQ(asked->left, layout.left);
        EXPECT_EQ(asked->top, layout.top);
    }
}

}  // namespace
}  // namespace ui
