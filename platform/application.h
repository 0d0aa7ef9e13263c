// The application object: title, window class, the forms and timers, and the one
// event loop. Runs over SDL or, for tests and screenshots, with no display at all.
//
//     platform::Application app;                 // or Application app(Display::Headless)
//     app.setWindowClass("io.github.example");   // before the first form
//     MainForm main(app);                        // a Form subclass; the first form is the main one
//     app.run();                                 // shows it; returns once it is closed
//
// Headless, app.headless() injects input and steps time, and Form::surface() holds
// each form's pixels. Forms, controls and timers must go before their application.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "clock.h"
#include "geometry.h"

namespace platform {

class Backend;
class Control;
class Form;
class Headless;
class Timer;
struct Event;

enum class Display {
    Sdl,       // real windows; without a display the program says so and exits with status 1
    Headless,  // no display: windows are images, time is stepped, input is injected
};

class Application {
public:
    explicit Application(Display display = Display::Sdl);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Also the name the window system shows for the program where it asks for one.
    const std::string& title() const { return title_; }
    void setTitle(std::string utf8);

    // The X window class (the desktop id a dock matches the icon by). Set it before the
    // first form is created.
    void setWindowClass(const std::string& windowClass);

    // The first form created, or null before that.
    Form* mainForm() const { return forms_.empty() ? nullptr : forms_.front(); }
    const std::vector<Form*>& forms() const { return forms_; }

    // Shows the main form and dispatches events and timer ticks until the main form is
    // closed. Blocks between events; never polls. Headless, time jumps to the next due
    // timer, and the loop also ends when nothing is left that could ever happen.
    void run();
    // Ends run() after the current event, as closing the main form does.
    void terminate() { terminated_ = true; }
    bool terminated() const { return terminated_; }

    // Handles the events already waiting and the timers already due, then repaints.
    // Never blocks.
    void processMessages();

    const Clock& clock() const;
    // The headless driver, or null over SDL.
    Headless* headless() const { return headless_.get(); }

private:
    friend class Form;
    friend class Timer;
    friend class Headless;

    Backend& backend() { return *backend_; }
    void addForm(Form& form);
    void removeForm(Form& form);
    void addTimer(Timer& timer);
    void removeTimer(Timer& timer);
    void forgetControl(Control& control);
    void formVisibilityChanged(Form& form);

    void dispatch(const Event& event);
    void dispatchMouse(const Event& event);
    void deliverMouse(Control& control, const Event& event, Point screen);
    void startCapture(Control& control);
    void endCapture();
    void closeBox(Form& form);
    void fireDueTimers();
    void paintAll();
    // Milliseconds until the earliest enabled timer is due; -1 when none is enabled.
    Millis nextTimeout() const;
    Form* formById(int window) const;
    // The topmost shown form whose client area holds the screen point, or null.
    Form* formAt(Point screen) const;
    // Puts the form on top of the shown forms, below the forms it owns.
    void raise(Form& form);

    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Headless> headless_;
    std::string title_;
    std::vector<Form*> forms_;
    std::vector<Form*> zOrder_;  // shown forms, bottom first
    std::vector<Timer*> timers_;
    bool terminated_ = false;

    // Mouse capture: the control a left press went down on, until the left release.
    Control* captured_ = nullptr;
};

}  // namespace platform
