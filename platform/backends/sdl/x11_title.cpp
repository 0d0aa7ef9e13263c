/*
 * Converts a UTF-8 title to an X text property and sets it as both window name and icon name.
 */
#include "platform/backends/sdl/x11_title.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace platform {

void setX11LegacyTitle(SDL_Window* window, const char* utf8) {
    SDL_SysWMinfo info;
    // SDL checks this version to learn the caller's struct layout, so it must be filled in first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    ::Display* display = info.info.x11.display;
    char* list[] = {const_cast<char*>(utf8)};
    XTextProperty title;
    if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &title) != Success) return;
    XSetWMName(display, info.info.x11.window, &title);
    XSetWMIconName(display, info.info.x11.window, &title);
    XFree(title.value);
}

}  // namespace platform
