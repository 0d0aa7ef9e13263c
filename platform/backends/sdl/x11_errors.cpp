#include "platform/backends/sdl/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <cstdlib>
#include <string>

#include "platform/base/messages.h"

namespace platform {

namespace {

XErrorHandler previousHandler = nullptr;

int onXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return previousHandler ? previousHandler(display, error) : 0;
}

int onLostDisplay(Display* display) {
    printMessage(std::string("lost the connection to the display ") + DisplayString(display) + "; the program ends");
    std::_Exit(1);
}

}  // namespace

void endWhenTheDisplayIsLost() { XSetIOErrorHandler(onLostDisplay); }

void ignoreMessagesToDestroyedWindows() {
    if (previousHandler) return;
    previousHandler = XSetErrorHandler(onXError);
}

}  // namespace platform
