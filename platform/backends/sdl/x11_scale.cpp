#include "platform/backends/sdl/x11_scale.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <cstdlib>
#include <memory>

#include "platform/base/dpi_scale.h"

namespace platform {

int scaleForXftDpi(const char* value) {
    if (!value) return 1;
    char* end = nullptr;
    const double dpi = std::strtod(value, &end);
    return end == value ? 1 : scaleForDpi(dpi);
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
