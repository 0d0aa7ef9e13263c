// The backend with no display: windows are bookkeeping, the clock is stepped, and the
// only events are the ones the Headless driver injects (it dispatches them itself).
#pragma once

#include <map>

#include "backend.h"

namespace platform {

class HeadlessBackend final : public Backend {
public:
    struct Window {
        std::string caption;
        Rect client;
        BorderStyle style = BorderStyle::Sizeable;
        bool shown = false;
        int owner = -1;
        int presents = 0;  // how many times something was shown on it
    };

    const Clock& clock() const override { return clock_; }
    ManualClock& manualClock() { return clock_; }
    void setFrame(FrameInsets frame) { frame_ = frame; }
    const Window* window(int id) const;

    void setWindowClass(const std::string&) override {}
    void setApplicationName(const std::string&) override {}
    int createWindow(const std::string& caption, Rect client, BorderStyle style) override;
    void destroyWindow(int window) override { windows_.erase(window); }
    void setCaption(int window, const std::string& utf8) override { windows_[window].caption = utf8; }
    void setClientRect(int window, Rect client) override { windows_[window].client = client; }
    void setBorderStyle(int window, BorderStyle style) override { windows_[window].style = style; }
    void setIcon(int, const Image&) override {}
    void setOwner(int window, int owner) override { windows_[window].owner = owner; }
    FrameInsets show(int window) override;
    void hide(int window) override { windows_[window].shown = false; }
    void raise(int) override {}
    void present(int window, const Image&, std::span<const Rect>) override { ++windows_[window].presents; }
    void captureMouse(bool) override {}
    // Time passes as if waiting: nothing is ever queued.
    std::optional<Event> waitEvent(Millis timeout) override;

private:
    ManualClock clock_;
    FrameInsets frame_;
    std::map<int, Window> windows_;
    int nextId_ = 1;
};

}  // namespace platform
