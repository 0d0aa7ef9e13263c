#include "platform/backends/sdl/x11_scale.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace platform {

int scaleForXftDpi(const char* value) {
    if (!value) return 1;
    char* end = nullptr;
    const double dpi = std::strtod(value, &end);
    if (end == value || !std::isfinite(dpi) || dpi <= 0) return 1;
    return std::max(1, static_cast<int>(std::floor(dpi / 96 + 0.5)));
}

// A connection of its own, read and closed again: SDL offers no way to the resources
// before it has a window, and the windows' sizes depend on the answer.
int xftScale() {
    struct Closer {
        void operator()(Display* display) const { XCloseDisplay(display); }
    };
    const std::unique_ptr<Display, Closer> display(XOpenDisplay(nullptr));
    if (!display) return 1;
    const char* resources = XResourceManagerString(display.get());
    if (!resources) return 1;
    XrmInitialize();
    const XrmDatabase database = XrmGetStringDatabase(resources);
    char* type = nullptr;
    XrmValue value{};
    int scale = 1;
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) scale = scaleForXftDpi(value.addr);
    XrmDestroyDatabase(database);
    return scale;
}

}  // namespace platform
