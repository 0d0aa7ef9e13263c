/*
 * Asks the window manager to activate the first window in its client list that matches the id and
 * is not transient for another. It works over a short-lived connection of its own, with X errors
 * ignored from the first read until the last request is answered.
 */
#include "platform/backends/sdl/x11_activate.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <vector>

namespace platform {

namespace {

// The other program's windows may go while they are read: such a window is not found.
int ignoreErrors(::Display*, XErrorEvent*) { return 0; }

// Empty when the window manager does not publish the list. The length limit counts 32-bit units,
// so at most 4096 windows are read.
std::vector<Window> managedWindows(::Display* display) {
    const Atom list = XInternAtom(display, "_NET_CLIENT_LIST", False);
    Atom type;
    int format;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<Window> windows;
    if (XGetWindowProperty(display, DefaultRootWindow(display), list, 0, 4096, False, XA_WINDOW, &type, &format,
                           &count, &after, &data) == Success && data && format == 32) {
        // Xlib hands format 32 data over as an array of longs, 8 bytes each on 64-bit Linux, so a
        // 32-bit type would misread it.
        const auto* ids = reinterpret_cast<const unsigned long*>(data);
        windows.assign(ids, ids + count);
    }
    if (data) XFree(data);
    return windows;
}

// The id may equal either the class or the instance name, case included.
bool isMainWindowOf(::Display* display, Window window, const std::string& id) {
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint)) return false;
    const bool ours = (hint.res_class && id == hint.res_class) || (hint.res_name && id == hint.res_name);
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    Window owner = 0;
    return ours && !XGetTransientForHint(display, window, &owner);
}

void askToActivate(::Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;  // asked by an application
    event.xclient.data.l[1] = CurrentTime;
    // Sent to the root window with these masks, the message reaches the window manager, which
    // decides whether to comply.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

}  // namespace

void activateX11MainWindowOf(const std::string& id) {
    ::Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    const auto previous = XSetErrorHandler(ignoreErrors);
    for (Window window : managedWindows(display)) {
        if (!isMainWindowOf(display, window, id)) continue;
        askToActivate(display, window);
        break;
    }
    // The error handler is process-wide: late errors must arrive before the previous one returns.
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
}

}  // namespace platform
