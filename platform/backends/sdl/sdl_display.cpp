#include "platform/backends/sdl/sdl_display.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/backends/sdl/x11_errors.h"
#include "platform/base/messages.h"

namespace platform {

namespace {

// A window system that fails us at creation time is not recoverable: say so and leave.
[[noreturn]] void fatal(const char* what, const char* why) { failAndExit(std::string(what) + ": " + why); }

// SDL shows its box with no window and no video started; with no display it shows
// nothing, and the line on stderr is all there is.
void showSdlAlert(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

constexpr const char* kNoDisplay = "No display to open a window on";

// Launchers and scripts sometimes leave a variable set but empty; that asks for nothing.
bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// SDL falls back to its offscreen driver when it finds no display; unless that driver
// was asked for, it means there is nothing to show windows on.
void checkForDisplay() {
    const bool driverAsked = isSet("SDL_VIDEODRIVER");
    // SDL would read an empty value as "try every driver", offscreen among them.
    if (!driverAsked) unsetenv("SDL_VIDEODRIVER");
#ifdef __linux__
    const bool wayland = isSet("WAYLAND_DISPLAY");
    if (!driverAsked && !isSet("DISPLAY") && !wayland)
        fatal(kNoDisplay, "neither DISPLAY nor WAYLAND_DISPLAY is set");
    // Keeps Wayland's own complaints off stderr when there is only X to try.
    if (!driverAsked && !wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fatal(kNoDisplay, SDL_GetError());
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!driverAsked && (driver == "offscreen" || driver == "dummy")) fatal(kNoDisplay, "only SDL's offscreen driver started");
}

}  // namespace

void fatalSdlError(const char* what) { fatal(what, SDL_GetError()); }

void startVideo() {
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
    ignoreRequestsAboutDestroyedWindows();
    endWhenTheDisplayIsLost();
    setAlertShower(showSdlAlert);
    checkForDisplay();
}

}  // namespace platform
