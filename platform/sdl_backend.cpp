// The backend over SDL2: software windows whose surfaces we fill ourselves.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "backend.h"
#include "sdl_events.h"
#include "x11_errors.h"

namespace platform {

namespace {

// A window system that fails us at creation time is not recoverable: say so and leave.
[[noreturn]] void fatal(const char* what, const char* why) {
    std::fprintf(stderr, "%s: %s\n", what, why);
    std::exit(1);
}

[[noreturn]] void fatal(const char* what) { fatal(what, SDL_GetError()); }

constexpr const char* kNoDisplay = "No display to open a window on";

// SDL falls back to its offscreen driver when it finds no display; unless that driver
// was asked for, it means there is nothing to show windows on.
void checkForDisplay() {
    const bool driverAsked = std::getenv("SDL_VIDEODRIVER") != nullptr;
#ifdef __linux__
    const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (!driverAsked && !std::getenv("DISPLAY") && !wayland)
        fatal(kNoDisplay, "neither DISPLAY nor WAYLAND_DISPLAY is set");
    // Keeps Wayland's own complaints off stderr when there is only X to try.
    if (!driverAsked && !wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fatal(kNoDisplay);
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!driverAsked && (driver == "offscreen" || driver == "dummy")) fatal(kNoDisplay, "only SDL's offscreen driver started");
}

class SdlClock final : public Clock {
public:
    Millis now() const override { return static_cast<Millis>(SDL_GetTicks64()); }
};

class SdlBackend final : public Backend {
public:
    ~SdlBackend() override {
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
    }

    const Clock& clock() const override { return clock_; }
    void setWindowClass(const std::string& windowClass) override;
    void setApplicationName(const std::string& utf8) override { SDL_SetHint(SDL_HINT_APP_NAME, utf8.c_str()); }
    int createWindow(const std::string& caption, Rect client, BorderStyle style) override;
    void destroyWindow(int window) override;
    void setCaption(int window, const std::string& utf8) override { SDL_SetWindowTitle(get(window), utf8.c_str()); }
    void setClientRect(int window, Rect client) override;
    void setBorderStyle(int window, BorderStyle style) override {
        SDL_SetWindowResizable(get(window), style == BorderStyle::Sizeable ? SDL_TRUE : SDL_FALSE);
    }
    void setIcon(int window, const Image& icon) override;
    void setOwner(int window, int owner) override;
    FrameInsets show(int window) override;
    void hide(int window) override { SDL_HideWindow(get(window)); }
    void raise(int window) override { SDL_RaiseWindow(get(window)); }
    void present(int window, const Image& surface, std::span<const Rect> rects) override;
    void captureMouse(bool on) override { SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE); }
    std::optional<Event> waitEvent(Millis timeout) override;

private:
    void ensureVideo();
    SDL_Window* get(int window) const { return windows_.at(window); }

    SdlClock clock_;
    std::map<int, SDL_Window*> windows_;
    EventTranslator translator_;
};

void SdlBackend::setWindowClass(const std::string& windowClass) {
    // SDL reads the class once, when its video system starts.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        std::fprintf(stderr, "window class %s set too late: set it before the first window\n", windowClass.c_str());
        return;
    }
    setenv("SDL_VIDEO_X11_WMCLASS", windowClass.c_str(), 1);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", windowClass.c_str(), 1);
}

// Started with the first window, so that the window class can still be set before it.
void SdlBackend::ensureVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    // Without this the window surface first tries OpenGL and recreates the window.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Otherwise the first click on a window that has just taken the focus is lost.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Closing a window is the application's decision, not SDL's.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // SDL opens the session and system message buses as it starts, for input methods and
    // the screensaver, and where no session bus runs libdbus forks to launch one. The game
    // needs neither: it talks to nothing but the display.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    setenv("DBUS_SYSTEM_BUS_ADDRESS", "disabled:", 1);
    // Before SDL starts: SDL chains to the handler it finds and puts it back as it quits,
    // just before closing the connection where the error shows up.
    ignoreMessagesToDestroyedWindows();
    endWhenTheDisplayIsLost();
    checkForDisplay();
}

int SdlBackend::createWindow(const std::string& caption, Rect client, BorderStyle style) {
    ensureVideo();
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (style == BorderStyle::Sizeable) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* window = SDL_CreateWindow(caption.c_str(), client.x, client.y, client.width, client.height, flags);
    if (!window) fatal("Cannot create a window");
    const int id = static_cast<int>(SDL_GetWindowID(window));
    windows_[id] = window;
    return id;
}

void SdlBackend::destroyWindow(int window) {
    SDL_DestroyWindow(get(window));
    windows_.erase(window);
}

void SdlBackend::setClientRect(int window, Rect client) {
    SDL_SetWindowPosition(get(window), client.x, client.y);
    SDL_SetWindowSize(get(window), client.width, client.height);
}

void SdlBackend::setIcon(int window, const Image& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.data()), icon.width(), icon.height(),
                                                              32, icon.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) fatal("Cannot make the window icon");
    SDL_SetWindowIcon(get(window), surface);
    SDL_FreeSurface(surface);
}

// On X11 this only sets WM_TRANSIENT_FOR: the window stays above its owner, and the
// owner keeps taking input.
void SdlBackend::setOwner(int window, int owner) {
    if (owner >= 0) SDL_SetWindowModalFor(get(window), get(owner));
}

FrameInsets SdlBackend::show(int window) {
    SDL_ShowWindow(get(window));
    FrameInsets frame;
    // Fails where there is no frame (or it is not known yet): then there is none.
    if (SDL_GetWindowBordersSize(get(window), &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return {};
    return frame;
}

void SdlBackend::present(int window, const Image& image, std::span<const Rect> rects) {
    SDL_Window* sdlWindow = get(window);
    SDL_Surface* surface = SDL_GetWindowSurface(sdlWindow);
    if (!surface) fatal("Cannot get the window's surface");
    std::vector<SDL_Rect> areas;
    areas.reserve(rects.size());
    const Rect bounds = intersection({0, 0, image.width(), image.height()}, {0, 0, surface->w, surface->h});
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    for (const Rect& rect : rects) {
        const Rect area = intersection(rect, bounds);
        if (area.empty()) continue;
        const Pixel* source = image.data() + static_cast<std::size_t>(area.y) * image.width() + area.x;
        auto* target = static_cast<Uint8*>(surface->pixels) + area.y * surface->pitch + area.x * surface->format->BytesPerPixel;
        SDL_ConvertPixels(area.width, area.height, SDL_PIXELFORMAT_ARGB8888, source, image.width() * 4,
                          surface->format->format, target, surface->pitch);
        areas.push_back({area.x, area.y, area.width, area.height});
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (!areas.empty()) SDL_UpdateWindowSurfaceRects(sdlWindow, areas.data(), static_cast<int>(areas.size()));
}

std::optional<Event> SdlBackend::waitEvent(Millis timeout) {
    const Millis end = clock_.now() + timeout;
    for (;;) {
        SDL_Event sdlEvent;
        const Millis left = timeout < 0 ? -1 : std::max<Millis>(end - clock_.now(), 0);
        const int got = left < 0 ? SDL_WaitEvent(&sdlEvent) : SDL_WaitEventTimeout(&sdlEvent, static_cast<int>(left));
        if (!got) return std::nullopt;
        if (auto event = translator_.translate(sdlEvent)) return event;
    }
}

}  // namespace

std::unique_ptr<Backend> makeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace platform
