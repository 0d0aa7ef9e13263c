// The window title in the form older X window managers and tools read.
#pragma once

struct SDL_Window;

namespace platform {

// SDL writes the UTF-8 title to _NET_WM_NAME, and to WM_NAME as a Latin-1 STRING with the
// UTF-8 bytes inside, which anything reading WM_NAME shows as mojibake. This rewrites
// WM_NAME and WM_ICON_NAME as compound text (or STRING where Latin-1 suffices), as the
// ICCCM asks. Does nothing on a display that is not X11.
void setX11LegacyTitle(SDL_Window* window, const char* utf8);

}  // namespace platform
