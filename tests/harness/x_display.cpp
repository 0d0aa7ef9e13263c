/*
 * Watches windows on a private X server over one Xlib connection, which the constructor opens once
 * the server and any window manager are up; the other methods need it, so ok() comes first. A
 * lookup gives a window id, which place, hash and grab then take. Both pixel readers go through
 * read(), which fills one shared-memory image kept between calls. X errors only set the flag
 * xFailed, so a caller clears it before a request and tests it after the reply.
 */
#include "tests/harness/x_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <fstream>

#include "tests/harness/x_windows.h"

namespace harness {

namespace {

Display* X(void* connection) { return static_cast<Display*>(connection); }

// Windows vanish and unmapped windows cannot be read while we poll: note it, go on.
bool xFailed = false;
// Xlib's default handler ends the process, so this one must be installed before windows that may
// vanish are queried. Xlib ignores the return value.
int noteXError(Display*, XErrorEvent*) {
    xFailed = true;
    return 0;
}

}  // namespace

bool Grab::savePpm(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << " " << height << "\n255\n";
    // Each cast keeps the low 8 bits, so 0xFF8001 is written as the bytes FF, 80, 01.
    for (std::uint32_t rgb : pixels)
        out.put(static_cast<char>(rgb >> 16)).put(static_cast<char>(rgb >> 8)).put(static_cast<char>(rgb));
    return static_cast<bool>(out);
}

std::uint64_t HashOf(const Grab& grab) {
    std::uint64_t hash = kHashStart;
    for (std::uint32_t rgb : grab.pixels) hash = HashStep(hash, rgb);
    return hash;
}

// One image in shared memory, read into by the server; its pixels are 32 bits, 0xRRGGBB
// in the low 24, as on Xvfb's 24-bit screens.
struct XDisplay::Shm {
    // The image keeps a pointer to this, so it must stay at one address for as long as the image
    // lives.
    XShmSegmentInfo info{};
    XImage* image = nullptr;
    Display* display = nullptr;

    Shm(Display* d, int width, int height) : display(d) {
        const int screen = DefaultScreen(d);
        image = XShmCreateImage(d, DefaultVisual(d, screen), DefaultDepth(d, screen), ZPixmap, nullptr, &info, width,
                                height);
        // The size comes from bytes_per_line, not width times 4, since Xlib may pad rows.
        info.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * height, IPC_CREAT | 0600);
        info.shmaddr = image->data = static_cast<char*>(shmat(info.shmid, nullptr, 0));
        info.readOnly = False;
        XShmAttach(d, &info);
        // The server must have attached before the segment is marked for removal on the next line.
        XSync(d, False);
        shmctl(info.shmid, IPC_RMID, nullptr);  // freed once both sides let go
    }
    // The server lets go first. Destroying a shared image frees only the XImage, so the memory is
    // detached separately.
    ~Shm() {
        XShmDetach(display, &info);
        XDestroyImage(image);
        shmdt(info.shmaddr);
    }
    const std::uint32_t* row(int y) const {
        // bytes_per_line counts bytes, so the offset is added to the char pointer before the cast.
        return reinterpret_cast<const std::uint32_t*>(image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line);
    }
};

XDisplay::XDisplay(ScreenSize screen, WindowManager manager) : xvfb_(screen) {
    // Leaving here keeps connection_ null, so ok() is false and failure() gives the server's own
    // message.
    if (!xvfb_.ok() || (manager == WindowManager::Openbox && !xvfb_.startWindowManager())) return;
    connection_ = XOpenDisplay(name().c_str());
    if (connection_)
        XSetErrorHandler(noteXError);
    else
        failure_ = "cannot connect to " + name();
}

XDisplay::~XDisplay() {
    // The image's destructor still uses the connection, so it must run before the connection
    // closes. The server, a member, goes last.
    shm_.reset();
    if (connection_) XCloseDisplay(X(connection_));
}

// The private server has no other resources, so the property holds these lines or nothing.
void XDisplay::setResources(const std::string& lines) {
    Display* display = X(connection_);
    const Window root = DefaultRootWindow(display);
    if (!lines.empty())
        XChangeProperty(display, root, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(lines.data()), static_cast<int>(lines.size()));
    else
        XDeleteProperty(display, root, XA_RESOURCE_MANAGER);
    // Waits until the server has the change, so that a program started next sees it.
    XSync(display, False);
}

void XDisplay::movePointer(int x, int y) {
    Display* display = X(connection_);
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
    XSync(display, False);
}

unsigned long XDisplay::windowTitled(const std::string& utf8) { return WindowTitled(X(connection_), utf8); }

unsigned long XDisplay::findWindow(pid_t pid, int width, int height) {
    Display* display = X(connection_);
    for (Window window : TopLevelWindows(display)) {
        // A window without the property gives an empty list, which never equals the one-element
        // list, so frames that carry no pid are passed over.
        if (Cardinals(display, window, "_NET_WM_PID") != std::vector{static_cast<unsigned long>(pid)}) continue;
        XWindowAttributes attributes;
        xFailed = false;
        // The size tells apart several windows of one process. The call waits for a reply, so any
        // error has already set xFailed.
        if (XGetWindowAttributes(display, window, &attributes) && !xFailed && attributes.width == width &&
            attributes.height == height)
            return window;
    }
    return 0;
}

std::optional<WindowPlace> XDisplay::place(unsigned long window) {
    Display* display = X(connection_);
    XWindowAttributes attributes;
    xFailed = false;
    if (!window || !XGetWindowAttributes(display, window, &attributes) || xFailed) return std::nullopt;
    WindowPlace place;
    Window child = 0;
    // Translating the window's own corner (0, 0) to root coordinates gives the client area's place
    // whatever frames lie around it.
    if (!XTranslateCoordinates(display, window, attributes.root, 0, 0, &place.client.x, &place.client.y, &child) || xFailed)
        return std::nullopt;
    place.viewable = attributes.map_state == IsViewable;
    place.width = attributes.width;
    place.height = attributes.height;
    // Left, right, top, bottom.
    const std::vector<unsigned long> frame = Cardinals(display, window, "_NET_FRAME_EXTENTS");
    // Extents of 1, 1, 20, 5 give frameRight 1 and frameTop 20; without the property both stay 0.
    if (frame.size() == 4) {
        place.frameRight = static_cast<int>(frame[1]);
        place.frameTop = static_cast<int>(frame[2]);
    }
    return place;
}

bool XDisplay::read(unsigned long window, int width, int height) {
    Display* display = X(connection_);
    // Polling one size reuses the segment; a new width or height replaces it.
    if (!shm_ || shm_->image->width != width || shm_->image->height != height)
        shm_ = std::make_unique<Shm>(display, width, height);
    xFailed = false;
    const bool got = XShmGetImage(display, window, shm_->image, 0, 0, AllPlanes);
    XSync(display, False);
    return got && !xFailed;
}

std::optional<std::uint64_t> XDisplay::hash(unsigned long window, int width, int height) {
    if (!read(window, width, height)) return std::nullopt;
    std::uint64_t hash = kHashStart;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = shm_->row(y);
        // The mask drops the unused top byte, so this equals HashOf on a grab of the same pixels.
        for (int x = 0; x < width; ++x) hash = HashStep(hash, row[x] & 0xFFFFFF);
    }
    return hash;
}

std::optional<Grab> XDisplay::grab(unsigned long window, int width, int height) {
    if (!read(window, width, height)) return std::nullopt;
    Grab grab{width, height, {}};
    grab.pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = shm_->row(y);
        for (int x = 0; x < width; ++x) grab.pixels.push_back(row[x] & 0xFFFFFF);
    }
    return grab;
}

// The root window's image holds every window on it, as they are on the screen.
std::optional<Grab> XDisplay::grabScreen() {
    Display* display = X(connection_);
    const int screen = DefaultScreen(display);
    return grab(RootWindow(display, screen), DisplayWidth(display, screen), DisplayHeight(display, screen));
}

}  // namespace harness
