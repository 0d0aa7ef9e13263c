// The backend with no display: windows are handles and nothing more, the clock moves
// only while the loop waits, and the only events are the ones pushed into its queue
// (the Headless driver pushes them).
#pragma once

#include <deque>

#include "backend.h"
#include "window_table.h"

namespace platform {

class HeadlessBackend final : public Backend {
public:
    ManualClock& manualClock() { return clock_; }
    // Queues an event for waitEvent.
    void push(const Event& event) { queue_.push_back(event); }
    // The frame a pretend window manager puts around windows shown from now on.
    void setFrame(FrameInsets frame) { frame_ = frame; }

    const Clock& clock() const override { return clock_; }
    // Only what was pushed can come: waiting for ever on an empty queue would never end.
    bool eventsCanArrive() const override { return !queue_.empty(); }
    void setWindowClass(const std::string&) override {}
    void setApplicationName(const std::string&) override {}
    int createWindow(const std::string&, Rect, BorderStyle) override { return windows_.add({}); }
    void destroyWindow(int window) override { windows_.remove(window); }
    void setCaption(int window, const std::string&) override { windows_[window]; }
    void setClientRect(int window, Rect) override { windows_[window]; }
    void setBorderStyle(int window, BorderStyle) override { windows_[window]; }
    void setIcon(int window, const Image&) override { windows_[window]; }
    void setOwner(int window, int owner) override;
    FrameInsets show(int window) override;
    void hide(int window) override { windows_[window]; }
    void raise(int window) override { windows_[window]; }
    void present(int window, const Image&, std::span<const Rect>) override { windows_[window]; }
    void captureMouse(bool) override {}
    // The first queued event; with none, time passes as if waiting and nothing comes.
    std::optional<Event> waitEvent(Millis timeout) override;

private:
    struct Window {};  // a handle is all there is to a window without a display

    ManualClock clock_;
    FrameInsets frame_;
    WindowTable<Window> windows_;
    std::deque<Event> queue_;
};

}  // namespace platform
