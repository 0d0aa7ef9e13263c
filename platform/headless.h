// Drives an application that runs with no display: injects mouse input at screen
// coordinates, closes windows as their close box would, steps the clock. Windows'
// pixels are read from Form::surface(). Every call finishes with a repaint, as the
// real loop does once its queue has drained.
#pragma once

#include "clock.h"
#include "event.h"
#include "form.h"
#include "geometry.h"
#include "mouse.h"

namespace platform {

class Application;
class HeadlessBackend;

enum class Clicks { Single = 1, Double = 2 };

class Headless {
public:
    Headless(Application& app, HeadlessBackend& backend);

    // Mouse input at a screen position. It is reported, as SDL does, relative to the form
    // that has the keyboard focus (see focus()), or to the topmost form under the pointer
    // when none has.
    void press(Point screen, MouseButton button = MouseButton::Left, Clicks clicks = Clicks::Single);
    void move(Point screen);
    void release(Point screen, MouseButton button = MouseButton::Left);
    // Held modifier keys (Shift, Alt, Ctrl) for the following input.
    void setModifiers(ShiftState modifiers) { modifiers_ = modifiers; }

    // Gives the keyboard focus to a form (null: none).
    void focus(Form* form) { focus_ = form; }

    // As the window's close box: ends the loop for the main form, hides any other.
    void closeBox(Form& form);
    // As a covering window going away: the whole form is repainted.
    void expose(Form& form);

    // Steps the clock by `ms`, firing every timer tick due on the way in time order. Paints
    // first and after every tick, as the real loop does once its queue has drained.
    void advance(Millis ms);
    // Repaints what is invalid.
    void settle();
    Millis now() const;

    // The frame a pretend window manager puts around forms shown from now on.
    void setFrame(FrameInsets frame);

private:
    void mouse(EventType type, Point screen, MouseButton button, int clicks);

    Application& app_;
    HeadlessBackend& backend_;
    Form* focus_ = nullptr;
    ShiftState modifiers_;
    unsigned held_ = 0;  // ShiftState button flags
};

}  // namespace platform
