// Must not compile: the program calling what only the layer's own classes may. Built once
// for each call (REACH), by the test that expects the compiler to refuse it.
#include "platform/gui/application.h"
#include "platform/gui/control.h"
#include "platform/gui/form.h"
#include "platform/gui/timer.h"

void reach(platform::Application& app, platform::Form& form, platform::Control& control, platform::Timer& timer) {
#if REACH == 1
    app.backend({});
#elif REACH == 2
    form.windowHandle({});
#elif REACH == 3
    control.receiveMouse(platform::MouseAction::Down, platform::MouseButton::Left, {}, {}, {});
#elif REACH == 4
    timer.fireIfDue(0, {});
#endif
    (void)app, (void)form, (void)control, (void)timer;
}
