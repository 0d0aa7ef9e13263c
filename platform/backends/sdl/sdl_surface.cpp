#include "platform/backends/sdl/sdl_surface.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/backends/sdl/sdl_display.h"
#include "platform/base/messages.h"

namespace platform {

// Surfaces, icons and rendered text are copied as SDL's ARGB8888 words.
static_assert(kPixelOrder == PixelOrder::Argb, "the desktop's pixels are 0xAARRGGBB words: build it without PLATFORM_RGBA_PIXELS");

namespace {

int keepUnlessExposeOf(void* window, SDL_Event* event) {
    return event->type != SDL_WINDOWEVENT || event->window.event != SDL_WINDOWEVENT_EXPOSED ||
           event->window.windowID != *static_cast<const Uint32*>(window);
}

// A window that cannot be brought up to date is not worth ending the game for, nor a
// line per frame: one line for the run.
void warnOnce(const char* what) {
    static bool warned = false;
    if (warned) return;
    warned = true;
    printMessage(std::string(what) + ": " + SDL_GetError());
}

// Copies `area` of the image (the whole client area) to the same place of the surface,
// which must be locked where SDL asks for it. False when SDL could not convert the pixels.
// Our pixels are opaque 0xAARRGGBB words: a window surface of 32-bit pixels with red,
// green and blue in the same places takes them as they are (the window system ignores
// the top byte), a row at a time. Any other layout is converted.
bool copyToSurface(const Image& image, Rect area, SDL_Surface& surface) {
    const SDL_PixelFormat& format = *surface.format;
    const Pixel* source = image.data() + static_cast<std::size_t>(area.y) * image.width() + area.x;
    auto* target = static_cast<Uint8*>(surface.pixels) + area.y * surface.pitch + area.x * format.BytesPerPixel;
    if (format.BytesPerPixel != 4 || format.Rmask != 0xFF0000 || format.Gmask != 0xFF00 || format.Bmask != 0xFF) {
        return SDL_ConvertPixels(area.width, area.height, SDL_PIXELFORMAT_ARGB8888, source, image.width() * 4,
                                 format.format, target, surface.pitch) == 0;
    }
    for (int y = 0; y < area.height; ++y)
        std::memcpy(target + y * surface.pitch, source + static_cast<std::size_t>(y) * image.width(),
                    sizeof(Pixel) * static_cast<std::size_t>(area.width));
    return true;
}

// The window system asks for a repaint (Expose) when a window is mapped or uncovered. A
// present of the whole window answers every such request sent before it, so they are
// dropped rather than answered with the whole window once more each. The present has
// waited for the window system, so those requests are in by now.
void dropAnsweredExposes(SDL_Window* window) {
    SDL_PumpEvents();
    Uint32 id = SDL_GetWindowID(window);
    SDL_FilterEvents(keepUnlessExposeOf, &id);
}

}  // namespace

void presentToWindow(SDL_Window* sdlWindow, const Image& image, std::span<const Rect> rects) {
    SDL_Surface* surface = SDL_GetWindowSurface(sdlWindow);
    if (!surface) fatalSdlError("Cannot get the window's surface");
    std::vector<SDL_Rect> areas;
    areas.reserve(rects.size());
    const Rect bounds = intersection({0, 0, image.width(), image.height()}, {0, 0, surface->w, surface->h});
    bool whole = false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        warnOnce("Cannot lock the window's surface; the window is not brought up to date");
        return;
    }
    for (const Rect& rect : rects) {
        const Rect area = intersection(rect, bounds);
        if (area.empty()) continue;
        whole = whole || area == bounds;
        if (!copyToSurface(image, area, *surface))
            warnOnce("Cannot convert the pixels to the window's format; parts of it are not brought up to date");
        areas.push_back({area.x, area.y, area.width, area.height});
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (!areas.empty()) SDL_UpdateWindowSurfaceRects(sdlWindow, areas.data(), static_cast<int>(areas.size()));
    if (whole) dropAnsweredExposes(sdlWindow);
}

}  // namespace platform
