// Events that come while the loop sleeps, offered by a backend that can run the program
// from its sleep (backend.h's setWaitHandler). A pointer move, of a dragged tile or a
// hover, is taken there at once and handled as the loop would handle it on waking:
// dispatched, the timers due fired, the forms painted. That spares the wake and the sleep
// again, which in a page cost more than the move itself. Everything else, rarer and
// perhaps ending the loop or changing what it waits for, wakes it.
#include "platform/gui/application.h"

namespace platform {

Handover Application::eventWhileWaiting(const Event& event) {
    if (!waiting_ || event.type != EventType::MouseMove) return Handover::Declined;
    waiting_ = false;  // no second event is taken inside this one's handlers
    const Millis due = earliestDue();
    dispatch(event);
    fireDueTimers();
    paintAll();
    waiting_ = true;
    // The wait's timeout was reckoned from the timers as they were.
    return terminated_ || earliestDue() != due ? Handover::HandledWake : Handover::Handled;
}

}  // namespace platform
