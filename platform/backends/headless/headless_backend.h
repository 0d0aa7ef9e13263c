// The backend with no display: windows are handles and nothing more, the clock moves
// only while the loop waits, and the only events are the ones pushed into its queue
// (the Headless driver pushes them).
#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/window_table.h"

namespace platform {

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(int scale) : scale_(scale) {}

    ManualClock& manualClock() { return clock_; }
    // Queues an event for waitEvent.
    void push(const Event& event) { queue_.push_back(event); }
    // An event that comes at `at` on the clock while the loop sleeps in waitEvent: offered
    // to the wait handler there, as a page offers one, and queued only if it declines.
    // Arrivals come in the order given, each no sooner than the one before.
    void arriveWhileWaiting(const Event& event, Millis at) { arrivals_.push_back({event, at}); }
    // How many arrivals the wait handler has taken.
    int takenWhileWaiting() const { return takenWhileWaiting_; }
    // The frame a pretend window manager puts around windows shown from now on.
    void setFrame(FrameInsets frame) { frame_ = frame; }
    FrameInsets frame() const { return frame_; }
    void setScreen(Rect screen) { screen_ = screen; }
    // Screens side by side: each window must stay on the one that holds most of it. With
    // none, the one setScreen named is the only one.
    void setScreens(std::vector<Rect> screens) { screens_ = std::move(screens); }
    // What the display asks for from now on (a ScaleChanged event tells the application).
    void setPreferredScale(int scale) { scale_ = scale; }
    // Where the window's client area was last asked to be.
    Rect clientRect(int window) const { return windows_[window].client; }
    // The rectangles the window's last present copied to the screen.
    const std::vector<Rect>& lastPresent(int window) const { return windows_[window].lastPresent; }
    // How many presents the window has had.
    int presentCount(int window) const { return windows_[window].presents; }

    const Clock& clock() const override { return clock_; }
    // Only what was pushed can come: waiting for ever on an empty queue would never end.
    bool eventsCanArrive() const override { return !queue_.empty() || !arrivals_.empty(); }
    int preferredScale() const override { return scale_; }
    Rect screenArea() const override { return screen_; }
    Rect screenAreaAround(Rect outer) const override;
    void setScale(int) override {}
    void setWindowClass(const std::string&) override {}
    void setApplicationName(const std::string&) override {}
    int createWindow(const std::string&, Rect client, BorderStyle) override {
        Window window;
        window.client = client;
        return windows_.add(std::move(window));
    }
    void destroyWindow(int window) override { windows_.remove(window); }
    void setCaption(int window, const std::string&) override { windows_.check(window); }
    void setClientRect(int window, Rect client) override { windows_[window].client = client; }
    void setBorderStyle(int window, BorderStyle) override { windows_.check(window); }
    void setIcon(int window, const Image&) override { windows_.check(window); }
    void setOwner(int window, int owner) override;
    FrameInsets show(int window) override;
    void hide(int window) override { windows_.check(window); }
    void raise(int window) override { windows_.check(window); }
    void present(int window, const Image&, std::span<const Rect> rects) override {
        windows_[window].lastPresent.assign(rects.begin(), rects.end());
        ++windows_[window].presents;
    }
    void captureMouse(bool) override {}
    // The first queued event; with none, time passes as if waiting and nothing comes.
    std::optional<Event> waitEvent(Millis timeout) override;
    void setWaitHandler(WaitHandler* handler) override { handler_ = handler; }

private:
    struct Arrival {
        Event event;
        Millis at;
    };
    std::optional<Event> takeQueued();
    // The arrivals due within the sleep, each offered in turn; the first declined ends it.
    std::optional<Event> sleep(Millis timeout);

    struct Window {
        Rect client;
        std::vector<Rect> lastPresent;
        int presents = 0;
    };

    int scale_;
    Rect screen_;
    std::vector<Rect> screens_;
    ManualClock clock_;
    FrameInsets frame_;
    WindowTable<Window> windows_;
    std::deque<Event> queue_;
    std::deque<Arrival> arrivals_;
    WaitHandler* handler_ = nullptr;
    int takenWhileWaiting_ = 0;
};

// At scale 1, through the seam alone; the headless driver makes its own, to push events
// and step the clock.
std::unique_ptr<Backend> makeHeadlessBackend();

}  // namespace platform
