#include "platform/backends/sdl/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <cstdlib>
#include <string>

#include "platform/base/messages.h"

namespace platform {

namespace {

XErrorHandler previousHandler = nullptr;

// Requests about a window that another client may destroy at any moment, whose failure
// leaves the asker as it was (see the header).
bool aboutAWindowThatMayBeGone(const XErrorEvent& error) {
    return error.error_code == BadWindow &&
           (error.request_code == X_SendEvent || error.request_code == X_TranslateCoords);
}

int onXError(Display* display, XErrorEvent* error) {
    if (aboutAWindowThatMayBeGone(*error)) return 0;
    return previousHandler ? previousHandler(display, error) : 0;
}

int onLostDisplay(Display* display) {
    printMessage(std::string("lost the connection to the display ") + DisplayString(display) + "; the program ends");
    std::_Exit(1);
}

}  // namespace

void endWhenTheDisplayIsLost() { XSetIOErrorHandler(onLostDisplay); }

void ignoreRequestsAboutDestroyedWindows() {
    if (previousHandler) return;
    previousHandler = XSetErrorHandler(onXError);
}

}  // namespace platform
