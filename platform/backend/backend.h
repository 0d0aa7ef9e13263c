// The seam between the layer and a window system. One implementation per folder of
// platform/backends/, each made by a factory of its own name; platform/system names the
// one a program is built for. CONTRIBUTING.md, "Adding a backend", says how to write one.
// Text has a seam of its own, the font engine (gfx/font.h). Windows are named by
// the handles createWindow returns; every method given a handle that names no live
// window stops the program (WindowTable). Positions and sizes are those of the client
// area on the screen, in the screen's own pixels. Internal to platform/.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/base/clock.h"
#include "platform/backend/event.h"
#include "platform/backend/wait_handler.h"
#include "platform/base/frame.h"
#include "platform/base/geometry.h"
#include "platform/gfx/image.h"

namespace platform {

class Backend {
public:
    virtual ~Backend() = default;

    // The clock the loop waits on.
    virtual const Clock& clock() const = 0;
    // Whether waitEvent(-1) could ever return: false when no event can come by itself.
    virtual bool eventsCanArrive() const = 0;

    // Screen pixels per layout pixel that the display asks for: 1 where it says nothing.
    virtual int preferredScale() const = 0;
    // The screen the windows must stay on, in its own pixels; empty where there is no limit.
    virtual Rect screenArea() const = 0;
    // The screen that holds `outer`, or most of it, or lies nearest it: where there are
    // several, each window must stay on its own. By default the one screenArea() names.
    virtual Rect screenAreaAround(Rect /*outer*/) const { return screenArea(); }
    // The scale the application settled on: every position, size, frame and surface from
    // now on is in screen pixels at this many per layout pixel. Told before any window is
    // moved to it.
    virtual void setScale(int scale) = 0;

    // The desktop id windows are grouped by; applies to windows created afterwards.
    virtual void setWindowClass(const std::string& windowClass) = 0;
    // The program's name where the window system shows one apart from window titles.
    virtual void setApplicationName(const std::string& utf8) = 0;
    // Claims the window class `id` on this display, or in this session, for as long as the
    // program runs: false when another program holds it. True where nothing can tell.
    virtual bool claimInstance(const std::string& /*id*/) { return true; }
    // Brings the main window of the other program that holds `id` to the front, where the
    // window system lets a program ask for that.
    virtual void activateOtherInstance(const std::string& /*id*/) {}

    // Creates a hidden window with its client area at `client`; returns its handle.
    virtual int createWindow(const std::string& caption, Rect client, BorderStyle style) = 0;
    // Destroys the window; its handle names nothing afterwards and is never given again.
    // An event queued for it before may still come, and the application drops it.
    virtual void destroyWindow(int window) = 0;

    // Sets the title bar's text.
    virtual void setCaption(int window, const std::string& utf8) = 0;
    // Moves and resizes the client area.
    virtual void setClientRect(int window, Rect client) = 0;
    // Sets whether the user can resize the window by its frame.
    virtual void setBorderStyle(int window, BorderStyle style) = 0;
    // Sets the title bar's and the task list's picture.
    virtual void setIcon(int window, const Image& icon) = 0;
    // Keeps the window above `owner` (-1: none) without making it modal.
    virtual void setOwner(int window, int owner) = 0;

    // Maps the window and returns the window manager's frame around it, once known.
    virtual FrameInsets show(int window) = 0;
    // Unmaps the window.
    virtual void hide(int window) = 0;
    // Puts the window above the others.
    virtual void raise(int window) = 0;

    // Copies the rectangles of `surface` (the whole client area) to the screen.
    virtual void present(int window, const Image& surface, std::span<const Rect> rects) = 0;

    // Starts or ends the window system's mouse capture, so moves outside the windows arrive.
    // Should the window system take it away before it ends, the backend reports
    // CaptureLost, once; how the drag ends is the application's.
    virtual void captureMouse(bool on) = 0;

    // The next event, waiting at most `timeout` ms on clock() (-1: until one comes, 0:
    // don't wait). Nothing when the time ran out.
    virtual std::optional<Event> waitEvent(Millis timeout) = 0;
    // Who is offered an event that comes while waitEvent sleeps, before it is queued, and
    // only when nothing is queued ahead of it (null: nobody). A backend that cannot run
    // the program from its wait offers nothing.
    virtual void setWaitHandler(WaitHandler*) {}
};

}  // namespace platform
