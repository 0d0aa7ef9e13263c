/*
 * Wraps Xlib's process-wide error handler so that a BadWindow error from a SendEvent request is
 * dropped, while other errors go on to the handler installed before.
 */
#include "x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace platform {

namespace {

XErrorHandler previousHandler = nullptr;

int onXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return previousHandler ? previousHandler(display, error) : 0;
}

}  // namespace

void ignoreMessagesToDestroyedWindows() {
    if (previousHandler) return;
    previousHandler = XSetErrorHandler(onXError);
}

}  // namespace platform
