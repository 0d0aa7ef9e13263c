// Which X errors the program lives through: requests about a window that another client
// destroyed meanwhile, which SDL makes in the course of things, and no others.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <functional>

#include "platform/backends/sdl/x11_errors.h"
#include "tests/harness/private_xvfb.h"

namespace platform {
namespace {

// At file scope because an Xlib error handler is a plain function and can capture nothing.
int passedOn = 0;

int CountPassedOn(Display*, XErrorEvent*) {
    ++passedOn;
    // Xlib ignores the value; what matters is that the handler returns, so that the program goes
    // on.
    return 0;
}

struct RequestCase {
    const char* request;
    std::function<void(Display*, Window gone)> make;
    bool passesOn;
};

TEST(X11Errors, OnlyRequestsAboutAWindowThatMayBeGoneAreLivedThrough) {
    harness::PrivateXvfb server;
    ASSERT_TRUE(server.ok()) << server.failure();
    Display* display = XOpenDisplay(server.name().c_str());
    ASSERT_NE(display, nullptr);
    // Must come before the call below: Xlib keeps one handler for the whole process, so setting
    // this one later would displace the one under test, and each error would be counted.
    XSetErrorHandler(CountPassedOn);  // stands for Xlib's default, which would end the program
    ignoreRequestsAboutDestroyedWindows();
    const Window root = DefaultRootWindow(display);
    const Window gone = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    // The id stays in hand but names no window any more, so the server answers each request below
    // with an error.
    XDestroyWindow(display, gone);

    const RequestCase cases[] = {
        {"SendEvent", [](Display* d, Window w) {
             XEvent event{};
             event.type = ClientMessage;
             event.xclient.window = w;
             event.xclient.format = 32;
             XSendEvent(d, w, False, 0, &event);
         }, false},
        {"TranslateCoordinates", [root](Display* d, Window w) {
             int x = 0, y = 0;
             Window child = 0;
             XTranslateCoordinates(d, w, root, 0, 0, &x, &y, &child);
         }, false},
        {"GetGeometry", [](Display* d, Window w) {
             Window r = 0;
             int x = 0, y = 0;
             unsigned width = 0, height = 0, border = 0, depth = 0;
             XGetGeometry(d, w, &r, &x, &y, &width, &height, &border, &depth);
         }, true},
        {"MapWindow", [](Display* d, Window w) { XMapWindow(d, w); }, true},
    };
    for (const RequestCase& c : cases) {
        // The counter is shared by the cases, so each starts it from zero.
        passedOn = 0;
        c.make(display, gone);
        // XSendEvent and XMapWindow only queue their request. XSync sends it and waits until the
        // server has dealt with it, so the error has reached the handler before the count is read;
        // without it the count could still be 0.
        XSync(display, False);
        EXPECT_EQ(passedOn, c.passesOn ? 1 : 0) << c.request;
    }
    XCloseDisplay(display);
}

}  // namespace
}  // namespace platform
