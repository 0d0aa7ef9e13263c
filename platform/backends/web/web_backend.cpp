// The backend in a web page (Emscripten): each window is a part of the page, a frame
// with its title bar around a canvas, drawn by this backend's JavaScript half (web_*.js,
// starting at web_desk.js), which also turns the page's pointer events into the layer's
// and queues them as records (web_records.h).
//
// The loop still blocks between events: waitEvent suspends the whole program with
// Asyncify until the page queues an event or the timeout ends, so an idle page runs
// nothing at all. Only the loop's own wait ever suspends (see ASYNCIFY_ONLY in
// cmake/Web.cmake). An event queued while it sleeps is first offered to the application
// from within the sleep (webBackendOffer), which spares the wake where it takes it. Positions are screen pixels of the desk, the page's stand-in for the
// screen: the desk is drawn scale() of them to a layout pixel, and the page shows it
// magnified or shrunk to fit the browser's window.
#include <emscripten.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/backends/web/web_backend.h"
#include "platform/backend/window_table.h"
#include "platform/backends/web/web_records.h"

// The JavaScript half. Strings are UTF-8; pixels are RGBA bytes, row by row.
extern "C" {
void webDeskOpen();
void webDeskClose();
int webDeskScale();
void webDeskUseScale(int scale);
void webDeskSetTitle(const char* utf8);
void webDeskCreateWindow(int window, const char* caption, int x, int y, int width, int height);
void webDeskDestroyWindow(int window);
void webDeskSetCaption(int window, const char* utf8);
void webDeskSetClientRect(int window, int x, int y, int width, int height);
void webDeskSetIcon(int window, const std::uint32_t* rgba, int width, int height);
void webDeskSetOwner(int window, int owner);
void webDeskShow(int window, int* frame);  // writes left, top, right, bottom
void webDeskHide(int window);
void webDeskRaise(int window);
// The rectangle x, y, width, height of the whole surface, surfaceWidth x surfaceHeight.
void webDeskPresent(int window, const std::uint32_t* rgba, int surfaceWidth, int surfaceHeight, int x, int y, int width,
                    int height);
int webDeskTakeEvent(platform::web::EventRecord* record);  // 1 and the record filled, or 0 with none queued
int webDeskPeekEvent(platform::web::EventRecord* record);  // as webDeskTakeEvent, leaving it queued
void webDeskSleep(int timeout);     // suspends until an event is queued or the time is up (-1: no limit)
}

namespace platform {

// A canvas's ImageData is bytes R, G, B, A; wasm is little-endian.
static_assert(kPixelOrder == PixelOrder::Abgr && std::endian::native == std::endian::little,
              "the page's pixels are bytes R, G, B, A: build it with PLATFORM_RGBA_PIXELS");

namespace {

class WebClock final : public Clock {
public:
    // performance.now(): monotonic, from the page's start.
    Millis now() const override { return static_cast<Millis>(emscripten_get_now()); }
};

// The page keeps everything about a window; here a handle is all there is.
struct WindowRecord {};

class WebBackend final : public Backend {
public:
    WebBackend() { webDeskOpen(); }
    // The page then says that the program has ended.
    ~WebBackend() override { webDeskClose(); }

    const Clock& clock() const override { return clock_; }
    bool eventsCanArrive() const override { return true; }
    // Whatever fits the browser's window now, at its pixel density.
    int preferredScale() const override { return webDeskScale(); }
    // The page fits the desk to the browser's window, whatever its size.
    Rect screenArea() const override { return {}; }
    void setScale(int scale) override { webDeskUseScale(scale); }
    // A page has no window class; its title is the program's name.
    void setWindowClass(const std::string&) override {}
    void setApplicationName(const std::string& utf8) override { webDeskSetTitle(utf8.c_str()); }

    int createWindow(const std::string& caption, Rect client, BorderStyle) override {
        const int window = windows_.add({});
        webDeskCreateWindow(window, caption.c_str(), client.x, client.y, client.width, client.height);
        return window;
    }
    void destroyWindow(int window) override {
        windows_.remove(window);
        webDeskDestroyWindow(window);
    }
    void setCaption(int window, const std::string& utf8) override {
        windows_.check(window);
        webDeskSetCaption(window, utf8.c_str());
    }
    void setClientRect(int window, Rect client) override {
        windows_.check(window);
        webDeskSetClientRect(window, client.x, client.y, client.width, client.height);
    }
    // Windows on the desk are never resized by their frames: both styles look alike.
    void setBorderStyle(int window, BorderStyle) override { windows_.check(window); }
    void setIcon(int window, const Image& icon) override;
    void setOwner(int window, int owner) override {
        windows_.check(window);
        if (owner >= 0) windows_.check(owner);
        webDeskSetOwner(window, owner);
    }
    FrameInsets show(int window) override {
        windows_.check(window);
        int frame[4] = {};
        webDeskShow(window, frame);
        return {frame[0], frame[1], frame[2], frame[3]};
    }
    void hide(int window) override {
        windows_.check(window);
        webDeskHide(window);
    }
    void raise(int window) override {
        windows_.check(window);
        webDeskRaise(window);
    }
    void present(int window, const Image& surface, std::span<const Rect> rects) override;
    // Every press on a window's canvas captures the pointer in the page already.
    void captureMouse(bool) override {}
    std::optional<Event> waitEvent(Millis timeout) override;
    void setWaitHandler(WaitHandler* handler) override { handler_ = handler; }

    // The backend sleeping in waitEvent, or null.
    static WebBackend* sleeping() { return sleeping_; }
    // Offers the first queued event to the wait handler; whether the program sleeps on.
    bool offerQueued();

private:
    std::optional<Event> takeEvent();

    static inline WebBackend* sleeping_ = nullptr;
    WaitHandler* handler_ = nullptr;
    WebClock clock_;
    WindowTable<WindowRecord> windows_;
};

void WebBackend::setIcon(int window, const Image& icon) {
    windows_.check(window);
    webDeskSetIcon(window, icon.data(), icon.width(), icon.height());
}

// The web build's pixels are already in a canvas's byte order: the page copies the
// rectangles straight out of the surface.
void WebBackend::present(int window, const Image& surface, std::span<const Rect> rects) {
    windows_.check(window);
    for (const Rect& rect : rects) {
        const Rect area = intersection(rect, {0, 0, surface.width(), surface.height()});
        if (area.empty()) continue;
        webDeskPresent(window, surface.data(), surface.width(), surface.height(), area.x, area.y, area.width, area.height);
    }
}

// Events already queued are taken without suspending: a burst of them costs one wake.
std::optional<Event> WebBackend::waitEvent(Millis timeout) {
    if (auto event = takeEvent()) return event;
    if (timeout == 0) return std::nullopt;
    sleeping_ = this;
    webDeskSleep(timeout < 0 ? -1 : static_cast<int>(std::min<Millis>(timeout, INT_MAX)));
    sleeping_ = nullptr;
    return takeEvent();
}

// The event a record stands for. Its button and shift flags are the layer's own numbers:
// the JavaScript half has them from web_records.h.
std::optional<Event> eventOf(const web::EventRecord& record) {
    const auto mouse = [&](EventType type) {
        return makeMouseEvent(type, {record.x, record.y}, static_cast<MouseButton>(record.button),
                              ShiftState(static_cast<unsigned>(record.shift)));
    };
    switch (static_cast<web::RecordType>(record.type)) {
    case web::RecordType::MouseDown: return mouse(EventType::MouseDown);
    case web::RecordType::MouseMove: return mouse(EventType::MouseMove);
    case web::RecordType::MouseUp: return mouse(EventType::MouseUp);
    case web::RecordType::CloseBox: return makeWindowEvent(EventType::CloseBox, record.window);
    case web::RecordType::ScaleChanged: return makeWindowEvent(EventType::ScaleChanged);
    case web::RecordType::CaptureLost: return makeWindowEvent(EventType::CaptureLost);
    }
    return std::nullopt;
}

std::optional<Event> WebBackend::takeEvent() {
    web::EventRecord record{};
    if (!webDeskTakeEvent(&record)) return std::nullopt;
    return eventOf(record);
}

bool WebBackend::offerQueued() {
    web::EventRecord record{};
    if (!handler_ || !webDeskPeekEvent(&record)) return false;
    const std::optional<Event> event = eventOf(record);
    const Handover answer = event ? handler_->eventWhileWaiting(*event) : Handover::Declined;
    if (answer == Handover::Declined) return false;
    webDeskTakeEvent(&record);
    return answer == Handover::Handled;
}

}  // namespace

std::unique_ptr<Backend> makeWebBackend() { return std::make_unique<WebBackend>(); }

}  // namespace platform

// The page calls this for an event it queues while the program sleeps, the only one
// queued. 1: the program has taken it and sleeps on; 0: the page wakes it.
extern "C" EMSCRIPTEN_KEEPALIVE int webBackendOffer() {
    platform::WebBackend* backend = platform::WebBackend::sleeping();
    return backend && backend->offerQueued() ? 1 : 0;
}
