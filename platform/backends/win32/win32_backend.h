// The backend over Win32: top-level windows from CreateWindowExW, each made when first
// shown and painted from a DIB section of its own, the mouse with SetCapture, a loop that sleeps in
// MsgWaitForMultipleObjectsEx until the next message or timer. Positions are the
// screen's own pixels: the process is per-monitor DPI aware (v2), through its manifest.
// Windows 10 (1703) and later; Wine 8 runs it. While Windows moves or sizes a window by
// its frame it runs a loop of its own, and the layer's timers wait until it ends.
#pragma once

#include <windows.h>

#include <deque>
#include <memory>

#include "platform/backend/backend.h"
#include "platform/backend/window_table.h"
#include "platform/backends/win32/win32_clock.h"
#include "platform/backends/win32/win32_window.h"

namespace platform::win32 {

class Win32Backend final : public Backend {
public:
    Win32Backend();
    ~Win32Backend() override;

    const Clock& clock() const override { return clock_; }
    bool eventsCanArrive() const override { return true; }
    int preferredScale() const override;
    Rect screenArea() const override;
    // Positions and sizes arrive in the screen's pixels already.
    void setScale(int) override {}
    // Windows groups a program's windows by the program itself.
    void setWindowClass(const std::string&) override {}
    void setApplicationName(const std::string&) override {}
    bool claimInstance(const std::string& id) override;
    void activateOtherInstance(const std::string& id) override;
    int createWindow(const std::string& caption, Rect client, BorderStyle style) override;
    void destroyWindow(int window) override;
    void setCaption(int window, const std::string& utf8) override { windows_[window]->setCaption(utf8); }
    void setClientRect(int window, Rect client) override { windows_[window]->setClientRect(client); }
    void setBorderStyle(int window, BorderStyle style) override { windows_[window]->setBorderStyle(style); }
    void setIcon(int window, const Image& icon) override { windows_[window]->setIcon(icon); }
    void setOwner(int window, int owner) override;
    FrameInsets show(int window) override;
    void hide(int window) override;
    void raise(int window) override;
    void present(int window, const Image& surface, std::span<const Rect> rects) override {
        windows_[window]->present(surface, rects);
    }
    void captureMouse(bool on) override;
    std::optional<Event> waitEvent(Millis timeout) override;

    // The window procedure's way in: what a message means for the layer.
    LRESULT handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    // For the backend's own tests: the window behind a handle, null until first shown.
    HWND hwndOf(int window) { return windows_[window]->hwnd(); }

private:
    // The window's HWND, made now if it has none yet, its owner and the windows it owns
    // joined to it.
    HWND made(int window) const;
    // The first window, whose monitor speaks for all of them.
    Win32Window* firstWindow() const;
    int handleOf(HWND hwnd) const;
    void push(Event event) { queue_.push_back(event); }
    void pushFrame(int window);
    void onMouse(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void onCaptureLost(HWND next);
    void onDpiChanged(Win32Window& window, int handle, unsigned dpi, const RECT& proposed);
    // Dispatches the messages waiting now, until one of them leaves an event.
    void pumpMessages();

    PerformanceClock clock_;
    // Mutable: where a window goes is known only once it is made, and the display's
    // questions may come before its first show.
    mutable WindowTable<std::unique_ptr<Win32Window>> windows_;
    std::deque<Event> queue_;
    HWND pressed_ = nullptr;   // the window the last press went down on
    HWND capturing_ = nullptr;  // the window holding our capture, while a drag lasts
    bool foundNothing_ = false;  // the last look at the messages found none
};

}  // namespace platform::win32

namespace platform {

std::unique_ptr<Backend> makeWin32Backend();

}  // namespace platform
