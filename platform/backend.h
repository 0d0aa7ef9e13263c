// The seam between the layer and a window system: one implementation over SDL, one
// with no display at all. Windows are named by small integer handles; sizes and
// positions are those of the client area. Internal to platform/.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "clock.h"
#include "event.h"
#include "form.h"
#include "geometry.h"
#include "image.h"

namespace platform {

class Backend {
public:
    virtual ~Backend() = default;

    virtual const Clock& clock() const = 0;

    // Applies to windows created afterwards.
    virtual void setWindowClass(const std::string& windowClass) = 0;
    virtual void setApplicationName(const std::string& utf8) = 0;

    // A hidden window with its client area at `client` (screen coordinates). Returns its handle.
    virtual int createWindow(const std::string& caption, Rect client, BorderStyle style) = 0;
    virtual void destroyWindow(int window) = 0;

    virtual void setCaption(int window, const std::string& utf8) = 0;
    virtual void setClientRect(int window, Rect client) = 0;
    virtual void setBorderStyle(int window, BorderStyle style) = 0;
    virtual void setIcon(int window, const Image& icon) = 0;
    // Keeps the window above `owner` (-1: none) without making it modal.
    virtual void setOwner(int window, int owner) = 0;

    // Maps the window and returns the window manager's frame around it once known.
    virtual FrameInsets show(int window) = 0;
    virtual void hide(int window) = 0;
    virtual void raise(int window) = 0;

    // Copies the rectangles of `surface` (the whole client area) to the screen.
    virtual void present(int window, const Image& surface, std::span<const Rect> rects) = 0;

    // Starts or ends the window system's mouse capture, so moves outside the windows arrive.
    virtual void captureMouse(bool on) = 0;

    // The next event, waiting at most `timeout` ms (-1: until one comes, 0: don't wait).
    // Nothing when the time ran out.
    virtual std::optional<Event> waitEvent(Millis timeout) = 0;
};

std::unique_ptr<Backend> makeSdlBackend();

}  // namespace platform
