#include "platform/backends/headless/headless_backend.h"

namespace platform {

void HeadlessBackend::setOwner(int window, int owner) {
    windows_.check(window);
    if (owner >= 0) windows_.check(owner);
}

FrameInsets HeadlessBackend::show(int window) {
    windows_.check(window);
    return frame_;
}

std::optional<Event> HeadlessBackend::waitEvent(Millis timeout) {
    if (!queue_.empty()) {
        const Event event = queue_.front();
        queue_.pop_front();
        return event;
    }
    if (timeout > 0) clock_.advance(timeout);
    return std::nullopt;
}

std::unique_ptr<Backend> makeHeadlessBackend() { return std::make_unique<HeadlessBackend>(1); }

}  // namespace platform
