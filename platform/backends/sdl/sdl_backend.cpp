// The backend over SDL2: software windows whose surfaces we fill ourselves.
#include "platform/backends/sdl/sdl_backend.h"

#include <SDL.h>

#include <string>

#include "platform/backend/window_table.h"
#include "platform/backends/sdl/sdl_display.h"
#include "platform/backends/sdl/sdl_events.h"
#include "platform/backends/sdl/instance_lock.h"
#include "platform/backends/sdl/sdl_surface.h"
#include "platform/backends/sdl/x11_activate.h"
#include "platform/backends/sdl/x11_scale.h"
#include "platform/backends/sdl/x11_title.h"
#include "platform/base/messages.h"

namespace platform {

namespace {

class SdlClock final : public Clock {
public:
    Millis now() const override { return static_cast<Millis>(SDL_GetTicks64()); }
};

// The windows' settings are kept here and the SDL window is made only when first shown,
// with all of them at once: every setting made to a real window is a round trip to the
// window system (SDL waits for moves and resizes to take), and a window never shown
// costs nothing.
struct WindowRecord {
    std::string caption;
    Rect client;
    BorderStyle style = BorderStyle::Sizeable;
    Image icon;
    int owner = -1;
    SDL_Window* sdl = nullptr;  // null until first shown
};

class SdlBackend final : public Backend {
public:
    ~SdlBackend() override {
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
    }

    const Clock& clock() const override { return clock_; }
    bool eventsCanArrive() const override { return true; }
    // Xft.dpi speaks for an X desktop only: SDL's offscreen driver, say, has none.
    int preferredScale() const override {
        return std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") == "x11" ? xftScale() : 1;
    }
    Rect screenArea() const override;
    // SDL takes positions and sizes in the screen's pixels, whatever the scale.
    void setScale(int) override {}
    void setWindowClass(const std::string& windowClass) override;
    void setApplicationName(const std::string& utf8) override { SDL_SetHint(SDL_HINT_APP_NAME, utf8.c_str()); }
    bool claimInstance(const std::string& id) override;
    void activateOtherInstance(const std::string& id) override { activateX11MainWindowOf(id); }
    int createWindow(const std::string& caption, Rect client, BorderStyle style) override;
    void destroyWindow(int window) override;
    void setCaption(int window, const std::string& utf8) override;
    void setClientRect(int window, Rect client) override;
    void setBorderStyle(int window, BorderStyle style) override;
    void setIcon(int window, const Image& icon) override;
    void setOwner(int window, int owner) override;
    FrameInsets show(int window) override;
    void hide(int window) override {
        if (SDL_Window* sdl = record(window).sdl) SDL_HideWindow(sdl);
    }
    void raise(int window) override {
        if (SDL_Window* sdl = record(window).sdl) SDL_RaiseWindow(sdl);
    }
    void present(int window, const Image& surface, std::span<const Rect> rects) override;
    void captureMouse(bool on) override { SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE); }
    std::optional<Event> waitEvent(Millis timeout) override;

private:
    void ensureVideo();
    WindowRecord& record(int window) { return windows_[window]; }
    void makeSdlWindow(WindowRecord& window);
    void applyIcon(const WindowRecord& window);
    void applyOwner(const WindowRecord& window);
    // The handle of the window SDL calls `sdlId`, or -1.
    int handleOf(Uint32 sdlId) const;

    SdlClock clock_;
    std::optional<InstanceLock> instance_;
    WindowTable<WindowRecord> windows_;
    EventTranslator translator_;
};

Rect SdlBackend::screenArea() const {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(0, &bounds) != 0) return {};
    return {bounds.x, bounds.y, bounds.w, bounds.h};
}

void SdlBackend::setWindowClass(const std::string& windowClass) {
    // SDL reads the class once, when its video system starts.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        printMessage("window class " + windowClass + " set too late: set it before the first window");
        return;
    }
    setenv("SDL_VIDEO_X11_WMCLASS", windowClass.c_str(), 1);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", windowClass.c_str(), 1);
}

bool SdlBackend::claimInstance(const std::string& id) {
    LockAttempt attempt = lockInstance(desktopInstanceLockPath(id));
    if (attempt.lock) instance_.emplace(std::move(*attempt.lock));
    return attempt.result != LockResult::HeldByAnother;
}

// Started with the first window, so that the window class can still be set before it.
void SdlBackend::ensureVideo() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) startVideo();
}

// SDL is started here all the same, so that a missing display is told at once.
int SdlBackend::createWindow(const std::string& caption, Rect client, BorderStyle style) {
    ensureVideo();
    WindowRecord window;
    window.caption = caption;
    window.client = client;
    window.style = style;
    return windows_.add(std::move(window));
}

void SdlBackend::destroyWindow(int window) {
    if (SDL_Window* sdl = record(window).sdl) SDL_DestroyWindow(sdl);
    windows_.remove(window);
}

void SdlBackend::makeSdlWindow(WindowRecord& window) {
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (window.style == BorderStyle::Sizeable) flags |= SDL_WINDOW_RESIZABLE;
    const Rect& client = window.client;
    window.sdl = SDL_CreateWindow(window.caption.c_str(), client.x, client.y, client.width, client.height, flags);
    if (!window.sdl) fatalSdlError("Cannot create a window");
    setX11LegacyTitle(window.sdl, window.caption.c_str());
    applyIcon(window);
    applyOwner(window);
}

int SdlBackend::handleOf(Uint32 sdlId) const {
    for (const auto& [handle, window] : windows_)
        if (window.sdl && SDL_GetWindowID(window.sdl) == sdlId) return handle;
    return -1;
}

void SdlBackend::setCaption(int window, const std::string& utf8) {
    WindowRecord& record = this->record(window);
    record.caption = utf8;
    if (!record.sdl) return;
    SDL_SetWindowTitle(record.sdl, utf8.c_str());
    setX11LegacyTitle(record.sdl, utf8.c_str());
}

// Only what changed: each call makes SDL wait for the window system to follow.
void SdlBackend::setClientRect(int window, Rect client) {
    WindowRecord& record = this->record(window);
    record.client = client;
    if (!record.sdl) return;
    Rect now;
    SDL_GetWindowPosition(record.sdl, &now.x, &now.y);
    SDL_GetWindowSize(record.sdl, &now.width, &now.height);
    if (now.x != client.x || now.y != client.y) SDL_SetWindowPosition(record.sdl, client.x, client.y);
    if (now.width != client.width || now.height != client.height)
        SDL_SetWindowSize(record.sdl, client.width, client.height);
}

void SdlBackend::setBorderStyle(int window, BorderStyle style) {
    WindowRecord& record = this->record(window);
    record.style = style;
    if (record.sdl) SDL_SetWindowResizable(record.sdl, style == BorderStyle::Sizeable ? SDL_TRUE : SDL_FALSE);
}

void SdlBackend::setIcon(int window, const Image& icon) {
    WindowRecord& record = this->record(window);
    record.icon = icon;
    applyIcon(record);
}

void SdlBackend::applyIcon(const WindowRecord& window) {
    if (!window.sdl || window.icon.empty()) return;
    const Image& icon = window.icon;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.data()), icon.width(), icon.height(),
                                                              32, icon.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) fatalSdlError("Cannot make the window icon");
    SDL_SetWindowIcon(window.sdl, surface);
    SDL_FreeSurface(surface);
}

void SdlBackend::setOwner(int window, int owner) {
    WindowRecord& record = this->record(window);
    record.owner = owner;
    applyOwner(record);
}

// On X11 this only sets WM_TRANSIENT_FOR: the window stays above its owner, and the
// owner keeps taking input. An owner not on screen yet has no window to point at.
void SdlBackend::applyOwner(const WindowRecord& window) {
    if (!window.sdl || window.owner < 0) return;
    if (SDL_Window* owner = record(window.owner).sdl) SDL_SetWindowModalFor(window.sdl, owner);
}

FrameInsets SdlBackend::show(int window) {
    WindowRecord& record = this->record(window);
    if (!record.sdl) makeSdlWindow(record);
    SDL_ShowWindow(record.sdl);
    FrameInsets frame;
    // Fails where there is no frame (or it is not known yet): then there is none.
    if (SDL_GetWindowBordersSize(record.sdl, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return {};
    return frame;
}

void SdlBackend::present(int window, const Image& image, std::span<const Rect> rects) {
    // Never shown: nothing on screen to bring up to date.
    if (SDL_Window* sdl = record(window).sdl) presentToWindow(sdl, image, rects);
}

std::optional<Event> SdlBackend::waitEvent(Millis timeout) {
    const Millis end = clock_.now() + timeout;
    for (;;) {
        SDL_Event sdlEvent;
        const Millis left = timeout < 0 ? -1 : std::max<Millis>(end - clock_.now(), 0);
        const int got = left < 0 ? SDL_WaitEvent(&sdlEvent) : SDL_WaitEventTimeout(&sdlEvent, static_cast<int>(left));
        if (!got) return std::nullopt;
        if (auto event = translator_.translate(sdlEvent)) {
            if (event->window >= 0) event->window = handleOf(static_cast<Uint32>(event->window));
            return event;
        }
    }
}

}  // namespace

std::unique_ptr<Backend> makeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace platform
