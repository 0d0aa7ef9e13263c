#include "x_session.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "tests/harness/drag_path.h"
#include "tests/harness/x_windows.h"

namespace e2e {

namespace {

Display* X(void* connection) { return static_cast<Display*>(connection); }

// Windows come and go while we look: one gone is simply not found.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

void pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// One 8-bit channel of a pixel, by its mask in the image.
std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
    return mask == 0 ? 0 : static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask));
}

}  // namespace

std::uint32_t Shot::at(Point p) const {
    if (p.x < 0 || p.y < 0 || p.x >= width || p.y >= height) return 0;
    const std::size_t i = (static_cast<std::size_t>(p.y) * width + p.x) * 3;
    return (std::uint32_t{rgb[i]} << 16) | (std::uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
}

bool Shot::save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << " " << height << "\n255\n";
    out.write(reinterpret_cast<const char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
    return static_cast<bool>(out);
}

XSession::XSession(harness::ScreenSize screen, const std::string& resources, WindowManager manager)
    : xvfb_(screen) {
    ok_ = xvfb_.ok() && (manager == WindowManager::NoneRunning || xvfb_.startWindowManager());
    if (ok_) {
        XSetErrorHandler(ignoreXError);
        connection_ = XOpenDisplay(display().c_str());
        ok_ = connection_ != nullptr;
    }
    if (ok_ && !resources.empty()) ok_ = loadResources(resources);
}

XSession::~XSession() {
    if (connection_) XCloseDisplay(X(connection_));
}

bool XSession::loadResources(const std::string& resources) {
    FILE* xrdb = popen(("DISPLAY=" + display() + " xrdb -merge -").c_str(), "w");
    if (!xrdb) return false;
    std::fputs(resources.c_str(), xrdb);
    return pclose(xrdb) == 0;
}

harness::Process XSession::start(const std::vector<std::string>& argv) { return harness::Process(argv, xvfb_.on()); }

int XSession::run(const std::string& command) { return std::system(("DISPLAY=" + display() + " " + command).c_str()); }

// The root window's image holds every window on it, as they are on the screen.
Shot XSession::screenshot() {
    Display* display = X(connection_);
    const Window root = DefaultRootWindow(display);
    Shot shot;
    shot.width = DisplayWidth(display, DefaultScreen(display));
    shot.height = DisplayHeight(display, DefaultScreen(display));
    XImage* image = XGetImage(display, root, 0, 0, shot.width, shot.height, AllPlanes, ZPixmap);
    if (!image) return last_;
    shot.rgb.reserve(static_cast<std::size_t>(shot.width) * shot.height * 3);
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            shot.rgb.insert(shot.rgb.end(), {Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                                             Channel(pixel, image->blue_mask)});
        }
    XDestroyImage(image);
    last_ = shot;
    return shot;
}

std::optional<WindowInfo> XSession::window(const std::string& title) {
    Display* display = X(connection_);
    const Window found = harness::WindowTitled(display, title);
    XWindowAttributes attributes;
    if (!found || !XGetWindowAttributes(display, found, &attributes)) return std::nullopt;
    WindowInfo window;
    Window child = 0;
    if (!XTranslateCoordinates(display, found, attributes.root, 0, 0, &window.client.x, &window.client.y, &child))
        return std::nullopt;
    window.viewable = attributes.map_state == IsViewable;
    window.width = attributes.width;
    window.height = attributes.height;
    // Left, right, top, bottom; none without a window manager.
    const std::vector<unsigned long> frame = harness::Cardinals(display, found, "_NET_FRAME_EXTENTS");
    if (frame.size() == 4) {
        window.frameRight = static_cast<int>(frame[1]);
        window.frameTop = static_cast<int>(frame[2]);
    }
    return window;
}

std::optional<WindowInfo> XSession::waitForWindow(const std::string& title, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        const std::optional<WindowInfo> found = window(title);
        if (found && found->viewable) return found;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        pause(0.1);
    }
}

void XSession::moveTo(Point p) { run("xdotool mousemove " + std::to_string(p.x) + " " + std::to_string(p.y)); }
void XSession::press(int button) { run("xdotool mousedown " + std::to_string(button)); }
void XSession::release(int button) { run("xdotool mouseup " + std::to_string(button)); }

// All in one xdotool run: a run for each move would pace the drag by xdotool's start-up.
void XSession::drag(Point from, Point to, int button) {
    std::string command = "xdotool mousemove " + std::to_string(from.x) + " " + std::to_string(from.y) +
                          " sleep 0.1 mousedown " + std::to_string(button) + " sleep 0.1";
    for (const Point at : harness::DragPath(from, to, 6))
        command += " mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " sleep 0.01";
    command += " sleep 0.1 mouseup " + std::to_string(button);
    run(command);
}

bool XSession::waitFor(const std::function<bool(const Shot&)>& done, double seconds, double interval) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (done(screenshot())) return true;
        pause(interval);
    }
    return false;
}

}  // namespace e2e
