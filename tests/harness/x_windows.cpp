/*
 * Reads the window tree and window properties straight from the server. Property owns one reply
 * and reduces a failure or an unexpected type to a count of zero, so Cardinals and Utf8Title can
 * copy values out without error paths of their own. WindowTitled joins the tree walk to the title
 * read.
 */
#include "tests/harness/x_windows.h"

namespace harness {

namespace {

// A property of the given type and format, as Xlib hands it over: 8-bit items as bytes,
// 32-bit ones as longs.
struct Property {
    unsigned char* data = nullptr;
    unsigned long count = 0;

    Property(Display* display, Window window, const char* name, Atom type, int format) {
        Atom gotType = 0;
        int gotFormat = 0;
        unsigned long after = 0;
        const Atom atom = XInternAtom(display, name, False);
        // The length is in 32-bit units, so at most 16384 bytes are read and a longer value is
        // cut.
        if (XGetWindowProperty(display, window, atom, 0, 4096, False, type, &gotType, &gotFormat, &count, &after,
                               &data) != Success ||
            gotType != type || gotFormat != format)
            count = 0;
    }
    ~Property() {
        if (data) XFree(data);
    }
    // Xlib allocated data and the destructor frees it, so a copy would free it twice.
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;
};

std::vector<Window> ChildrenOf(Display* display, Window parent) {
    Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return {};
    // With no children the pointer is null and the count 0, which makes an empty list.
    std::vector<Window> found(children, children + count);
    if (children) XFree(children);
    return found;
}

}  // namespace

std::vector<Window> TopLevelWindows(Display* display) {
    std::vector<Window> windows = ChildrenOf(display, DefaultRootWindow(display));
    // Fixed before the loop appends, so the walk stops at two levels: root children A and B, with
    // P inside A, give A, B, P.
    const std::size_t frames = windows.size();
    for (std::size_t i = 0; i < frames; ++i) {
        const std::vector<Window> inner = ChildrenOf(display, windows[i]);
        windows.insert(windows.end(), inner.begin(), inner.end());
    }
    return windows;
}

std::vector<unsigned long> Cardinals(Display* display, Window window, const char* property) {
    const Property got(display, window, property, XInternAtom(display, "CARDINAL", False), 32);
    const auto* values = reinterpret_cast<const unsigned long*>(got.data);
    return std::vector<unsigned long>(values, values + got.count);
}

std::optional<std::string> Utf8Title(Display* display, Window window) {
    const Property got(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False), 8);
    // An empty title counts as no title.
    if (got.count == 0) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(got.data), got.count);
}

Window WindowTitled(Display* display, const std::string& utf8) {
    // A window without a title compares unequal even to an empty string.
    for (Window window : TopLevelWindows(display))
        if (Utf8Title(display, window) == utf8) return window;
    return 0;
}

}  // namespace harness
