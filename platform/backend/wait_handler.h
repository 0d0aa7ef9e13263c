// What the application answers for an event that comes while its loop sleeps in
// waitEvent, where a backend can run the program from within that sleep (the page's: a
// wake from it costs an Asyncify rewind and a sleep again). The application decides
// which events it takes there; the backend only offers them, in their order.
#pragma once

#include "platform/backend/event.h"

namespace platform {

enum class Handover {
    Declined,     // queue it: the loop takes it once it wakes
    Handled,      // handled, painted and presented; the sleep goes on
    HandledWake,  // handled, but what the loop waits for has changed: end the wait
};

class WaitHandler {
public:
    virtual Handover eventWhileWaiting(const Event& event) = 0;

protected:
    ~WaitHandler() = default;
};

}  // namespace platform
