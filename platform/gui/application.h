// The application object: title, window class, the forms and timers, and the one
// event loop, over the backend the program was built for (platform/system) or any
// other one it is given.
//
//     platform::Application app;                 // without a display: one line, status 1
//     app.setWindowClass("io.github.example");   // before the first form
//     MainForm main(app);                        // a Form subclass; the first form is the main one
//     app.run();                                 // shows it; returns once it is closed
//
// Tests and tools use the Headless driver (headless.h), which owns an application with
// no display. Forms, controls and timers must go before their application.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/wait_handler.h"
#include "platform/base/clock.h"
#include "platform/base/geometry.h"
#include "platform/gui/layer_key.h"

namespace platform {

class Backend;
class Control;
class Form;
class Timer;

class Application : private WaitHandler {
public:
    Application();
    explicit Application(std::unique_ptr<Backend> backend);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Also the name the window system shows for the program where it asks for one, and
    // the name the layer's messages start with.
    void setTitle(std::string utf8);

    // The X window class (the desktop id a dock matches the icon by). Set it before the
    // first form is created.
    void setWindowClass(const std::string& windowClass);

    // Whether this is the only program of its window class on the display: a second start
    // (a child who double-clicks again while the first is slow to come up) brings the
    // first program's main window to the front instead, and should then end.
    bool becomeOnlyInstance();

    // The first form created, or null before that.
    Form* mainForm() const { return forms_.empty() ? nullptr : forms_.front(); }
    const std::vector<Form*>& forms() const { return forms_; }

    // Shows the main form and dispatches events and timer ticks until the main form is
    // closed. Blocks between events; never polls. Also ends when nothing is left that
    // could ever happen: no timer and no event that could come.
    void run();
    // The same loop, ending as well once `ms` have passed on the clock; timers due by
    // then have fired.
    void runFor(Millis ms);
    // Ends run() after the current event, as closing the main form does.
    void terminate() { terminated_ = true; }
    bool terminated() const { return terminated_; }

    // Handles the events already waiting and the timers already due, then repaints.
    // Never blocks.
    void processMessages();

    const Clock& clock() const;

    // Screen pixels per layout pixel each way: 1, or more on a high-density screen.
    // Settled as the first form is shown, from what the display asks for and what fits
    // on the screen; settled anew only when the display asks for another (ScaleChanged:
    // a web page turned or zoomed, a window moved to a monitor of another density on
    // Windows), never on X11.
    int scale() const { return scale_; }

    // For the layer's own classes: the window system, and what they tell the application.
    Backend& backend(LayerKey) { return *backend_; }
    void formCreated(Form& form, LayerKey);
    void formDestroyed(Form& form, LayerKey);
    void formShownOrHidden(Form& form, LayerKey);
    // Before a form is first shown: the scale, once.
    void settleScale(LayerKey);
    // As the close box does: ends the loop for the main form, hides any other.
    void closeRequested(Form& form, LayerKey);
    void controlDestroyed(Control& control, LayerKey);
    void timerCreated(Timer& timer, LayerKey);
    void timerDestroyed(Timer& timer, LayerKey);

private:
    void loop(const Millis* end);
    // A pointer move that comes while the loop sleeps is taken at once (application_wait.cpp).
    Handover eventWhileWaiting(const Event& event) override;
    void dispatch(const Event& event);
    void dispatchMouse(const Event& event);
    void deliverMouse(Control& control, const Event& event, Point screen);
    void captureLost();
    void startCapture(Control& control);
    void endCapture();
    void fireDueTimers();
    void paintAll();
    // Milliseconds until the earliest enabled timer is due; -1 when none is enabled.
    Millis nextTimeout() const;
    // When the earliest enabled timer is due on the clock; -1 when none is enabled.
    Millis earliestDue() const;
    Form* formByHandle(int window) const;
    // `moved`: the ScaleChanged of a window the window system moved, if that is why.
    bool fitsOnScreen(int scale, const Event* moved) const;
    int fittingScale(const Event* moved = nullptr) const;
    void setScale(int scale);
    void rescale(const Event& event);
    // The sizes that moves to another density left owed, once the queue is drained.
    void settleOwedSizes();
    // The topmost shown form whose client area holds the screen point, or null.
    Form* formAt(Point screen) const;
    // Puts the form on top of the shown forms, below the forms it owns.
    void raise(Form& form);

    std::unique_ptr<Backend> backend_;
    std::string windowClass_;
    std::vector<Form*> forms_;
    std::vector<Form*> zOrder_;  // shown forms, bottom first
    std::vector<Timer*> timers_;
    bool terminated_ = false;
    bool waiting_ = false;  // the loop sleeps in the backend's wait
    int scale_ = 1;
    bool scaleSettled_ = false;

    // Mouse capture: the control a left press went down on, until the left release.
    Control* captured_ = nullptr;
};

}  // namespace platform
