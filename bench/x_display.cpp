/*
 * Owns one Xlib connection to the private server and reads window pixels through a shared-memory
 * image kept between calls. Both hash and grab go through read, which fills that image, and then
 * walk its rows; findWindow supplies the window they are given. X errors reach a process-wide
 * handler that sets a flag, so a call that may meet a vanished window clears the flag first and
 * tests it afterwards. Methods that talk to the server use the connection unchecked, so ok() has
 * to hold before they are called.
 */
#include "x_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <string>

#include "tests/harness/x_windows.h"

namespace bench {

namespace {

Display* X(void* connection) { return static_cast<Display*>(connection); }

// Windows vanish and unmapped windows cannot be read while we poll: note it, go on.
bool xFailed = false;
// Replaces Xlib's default handler, which would end the process on the first error.
int noteXError(Display*, XErrorEvent*) {
    xFailed = true;
    return 0;
}

}  // namespace

// An image whose pixels lie in a segment mapped by both this process and the X server, so a read
// sends no pixels through the socket. Its size is fixed at construction.
struct XDisplay::Shm {
    XShmSegmentInfo info{};
    XImage* image = nullptr;
    Display* display = nullptr;

    Shm(Display* d, int width, int height) : display(d) {
        const int screen = DefaultScreen(d);
        image = XShmCreateImage(d, DefaultVisual(d, screen), DefaultDepth(d, screen), ZPixmap, nullptr, &info, width,
                                height);
        // The image is created without data because its row length, padding included, is known
        // only afterwards and sets the segment's size.
        info.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * height, IPC_CREAT | 0600);
        info.shmaddr = image->data = static_cast<char*>(shmat(info.shmid, nullptr, 0));
        info.readOnly = False;
        XShmAttach(d, &info);
        // The server has to have handled the attach before the next line marks the segment for
        // removal.
        XSync(d, False);
        shmctl(info.shmid, IPC_RMID, nullptr);  // freed once both sides let go
    }
    ~Shm() {
        XShmDetach(display, &info);
        // For a shared-memory image this frees the structure but not the pixels, so the mapping is
        // detached separately, after it.
        XDestroyImage(image);
        shmdt(info.shmaddr);
    }
};

XDisplay::XDisplay(int width, int height) : xvfb_({width, height}) {
    windowManager_ = xvfb_.ok() && xvfb_.startWindowManager();
    if (!windowManager_) return;
    connection_ = XOpenDisplay(name().c_str());
    if (connection_) XSetErrorHandler(noteXError);
}

XDisplay::~XDisplay() {
    // The image detaches through the connection, so it must go first; left to member destruction,
    // it would go after the connection had closed.
    shm_.reset();
    if (connection_) XCloseDisplay(X(connection_));
}

// What `xrdb -merge` leaves on the root window. The private server has no other
// resources, so the property holds this line or nothing.
void XDisplay::setXftDpi(int dpi) {
    Display* display = X(connection_);
    const Window root = DefaultRootWindow(display);
    if (dpi > 0) {
        const std::string resources = "Xft.dpi:\t" + std::to_string(dpi) + "\n";
        XChangeProperty(display, root, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(resources.data()), static_cast<int>(resources.size()));
    } else {
        XDeleteProperty(display, root, XA_RESOURCE_MANAGER);
    }
    // Waits until the server has the change, so a program started right after this call finds it.
    XSync(display, False);
}

void XDisplay::movePointer(int x, int y) {
    Display* display = X(connection_);
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
    XSync(display, False);
}

unsigned long XDisplay::findWindow(pid_t pid, int width, int height) {
    Display* display = X(connection_);
    for (Window window : harness::TopLevelWindows(display)) {
        // The property must hold exactly this one pid. The size test below then tells the wanted
        // window from others of the same process, such as a 464 x 281 client area at scale 1.
        if (harness::Cardinals(display, window, "_NET_WM_PID") != std::vector{static_cast<unsigned long>(pid)}) continue;
        XWindowAttributes attributes;
        xFailed = false;
        // This call waits for the server's answer, so an error for a vanished window has set the
        // flag by the time it is tested.
        if (XGetWindowAttributes(display, window, &attributes) && !xFailed && attributes.width == width &&
            attributes.height == height)
            return window;
    }
    return 0;
}

bool XDisplay::viewable(unsigned long window) {
    XWindowAttributes attributes;
    xFailed = false;
    // IsViewable also requires the window's ancestors to be mapped, not just the window itself.
    return XGetWindowAttributes(X(connection_), window, &attributes) && !xFailed && attributes.map_state == IsViewable;
}

bool XDisplay::read(unsigned long window, int width, int height) {
    Display* display = X(connection_);
    // Polling one window reuses the image; a change of size, as between 464 x 281 and 928 x 562,
    // replaces it.
    if (!shm_ || shm_->image->width != width || shm_->image->height != height)
        shm_ = std::make_unique<Shm>(display, width, height);
    xFailed = false;
    const bool got = XShmGetImage(display, window, shm_->image, 0, 0, AllPlanes);
    XSync(display, False);
    return got && !xFailed;
}

std::uint64_t HashOf(const Grab& grab) {
    std::uint64_t hash = kHashStart;
    for (std::uint32_t rgb : grab.pixels) hash = HashStep(hash, rgb);
    return hash;
}

// Gives the same value as HashOf on a grab of the same pixels, without building the vector, which
// suits tight polling.
std::optional<std::uint64_t> XDisplay::hash(unsigned long window, int width, int height) {
    if (!read(window, width, height)) return std::nullopt;
    std::uint64_t hash = kHashStart;
    const XImage* image = shm_->image;
    for (int y = 0; y < height; ++y) {
        // Steps by bytes_per_line rather than by width, as rows may be padded; pixels are taken to
        // be 32 bits wide.
        const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
        // The top byte carries no colour, so it is masked off to keep it from changing the hash.
        for (int x = 0; x < width; ++x) hash = HashStep(hash, row[x] & 0xFFFFFF);
    }
    return hash;
}

std::optional<Grab> XDisplay::grab(unsigned long window, int width, int height) {
    if (!read(window, width, height)) return std::nullopt;
    Grab grab{width, height, {}};
    grab.pixels.reserve(static_cast<std::size_t>(width) * height);
    const XImage* image = shm_->image;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
        for (int x = 0; x < width; ++x) grab.pixels.push_back(row[x] & 0xFFFFFF);
    }
    return grab;
}

}  // namespace bench
