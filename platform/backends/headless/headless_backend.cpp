/*
 * Simulates waiting without a display: waitEvent hands out a queued event with the clock unmoved,
 * and otherwise lets sleep step the clock from one due arrival to the next.
 */
#include "platform/backends/headless/headless_backend.h"

#include <algorithm>

namespace platform {

void HeadlessBackend::setOwner(int window, int owner) {
    windows_.check(window);
    if (owner >= 0) windows_.check(owner);
}

FrameInsets HeadlessBackend::show(int window) {
    windows_.check(window);
    return frame_;
}

Rect HeadlessBackend::screenAreaAround(Rect outer) const {
    Rect holding = screen_;
    long most = 0;
    for (const Rect& screen : screens_) {
        // Strictly greater, so a tie keeps the earlier screen, and a rectangle overlapping none
        // keeps screen_.
        const Rect common = intersection(outer, screen);
        const long area = common.empty() ? 0 : static_cast<long>(common.width) * common.height;
        if (area > most) {
            most = area;
            holding = screen;
        }
    }
    return holding;
}

std::optional<Event> HeadlessBackend::waitEvent(Millis timeout) {
    if (auto event = takeQueued()) return event;
    // A poll never sleeps, so even an arrival already due stays put until a call with another
    // timeout.
    if (timeout == 0) return std::nullopt;
    return sleep(timeout);
}

std::optional<Event> HeadlessBackend::takeQueued() {
    if (queue_.empty()) return std::nullopt;
    const Event event = queue_.front();
    queue_.pop_front();
    return event;
}

std::optional<Event> HeadlessBackend::sleep(Millis timeout) {
    // Meaningless for a negative timeout, which the loop condition tests first.
    const Millis end = clock_.now() + timeout;
    while (!arrivals_.empty() && (timeout < 0 || arrivals_.front().at <= end)) {
        const Arrival arrival = arrivals_.front();
        arrivals_.pop_front();
        // An arrival whose time has passed moves the clock by 0, not backwards.
        clock_.advance(std::max<Millis>(arrival.at - clock_.now(), 0));
        const Handover answer = handler_ ? handler_->eventWhileWaiting(arrival.event) : Handover::Declined;
        if (answer == Handover::Declined) return arrival.event;
        ++takenWhileWaiting_;
        if (answer == Handover::HandledWake) return std::nullopt;
    }
    // Handled arrivals used part of the time: of 100 ms, one at 30 leaves 70.
    if (timeout > 0) clock_.advance(end - clock_.now());
    return std::nullopt;
}

std::unique_ptr<Backend> makeHeadlessBackend() { return std::make_unique<HeadlessBackend>(1); }

}  // namespace platform
