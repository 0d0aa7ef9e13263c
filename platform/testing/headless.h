// Runs an application with no display, for tests and tools: it owns the application,
// queues mouse input at screen coordinates and window-system events in the headless
// backend and has the application's own loop take them, and moves time only when told.
// Windows' pixels are read from Form::surface(). Every call ends with the loop's
// repaint, as the real loop repaints once its queue has drained.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/gui/application.h"
#include "platform/base/clock.h"
#include "platform/base/frame.h"
#include "platform/base/geometry.h"
#include "platform/base/mouse.h"

namespace platform {

class Form;
class HeadlessBackend;
struct Event;

enum class Clicks { Single, Double };

class Headless {
public:
    // `scale`: screen pixels per layout pixel, as a display would ask for them.
    explicit Headless(int scale = 1);
    ~Headless();
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;

    Application& app() { return app_; }

    // Mouse input at a screen position.
    void press(Point screen, MouseButton button = MouseButton::Left, Clicks clicks = Clicks::Single);
    void move(Point screen);
    void release(Point screen, MouseButton button = MouseButton::Left);
    // Held modifier keys (Shift, Alt, Ctrl) for the following input.
    void setModifiers(ShiftState modifiers) { modifiers_ = modifiers; }
    // Whether the button was pressed and not released since.
    bool holds(MouseButton button) const { return held_.has(heldFlag(button)); }

    // The window's close box: ends the loop for the main form, hides any other.
    void closeBox(Form& form);
    // A covering window going away: the form's pixels are presented again as they are.
    void expose(Form& form);
    // The display asks for another scale, as a web page turned or zoomed does.
    void changeScale(int scale);
    // The window system takes the mouse capture away, as another window taking it or
    // the browser cancelling the pointer does. The buttons stay held.
    void loseCapture();
    // As Windows moves a window to a monitor that asks for `scale`: it puts the client
    // area at `client` there, with the pretend frame around it, and the loop hears of it
    // only with the moves after it, if the person moved it further: to `further` (client
    // areas on the screen).
    void moveToDensity(Form& form, int scale, Rect client, std::vector<Rect> further = {});

    // The input and window-system events that follow, up to the next advance, come at `at`
    // on the clock while the loop sleeps, as a page offers them to the application, in
    // place of being queued and handled at once.
    void comeWhileWaiting(Millis at) { arrivingAt_ = at; }
    // How many of those the application took within its sleep.
    int takenWhileWaiting() const;

    // Runs the loop while the clock moves on by `ms`, firing every timer tick due on
    // the way in time order, the one due at the end included.
    void advance(Millis ms);
    // Handles what is queued and repaints what is invalid.
    void settle();
    Millis now() const;

    // The frame a pretend window manager puts around forms shown from now on.
    void setFrame(FrameInsets frame);
    // The window manager frames a shown form anew and says so, as an X window manager
    // does only once it has mapped the window; the outer corner stays where it is.
    void reframe(Form& form, FrameInsets frame);
    // The screen the forms must fit on, in its own pixels; without one there is no limit.
    void setScreen(Rect screen);
    // Screens side by side: each form must fit on the one that holds most of it.
    void setScreens(std::vector<Rect> screens);

    // Where the form's window was last asked to put its client area, in screen pixels.
    Rect windowClientRect(const Form& form) const;
    // What the form's last present copied to the screen, in the screen's own pixels.
    const std::vector<Rect>& lastPresent(const Form& form) const;
    // How many presents the form's window has had.
    int presentCount(const Form& form) const;

private:
    explicit Headless(std::unique_ptr<HeadlessBackend> backend);
    void send(const Event& event);
    void mouse(MouseAction action, Point screen, MouseButton button, bool isDouble);

    HeadlessBackend& backend_;  // owned by app_
    Application app_;
    ShiftState modifiers_;
    ShiftState held_;  // button flags only
    std::optional<Millis> arrivingAt_;
};

}  // namespace platform
