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

Rect HeadlessBackend::screenAreaAround(Rect outer) const {
    Rect holding = screen_;
    long most = 0;
    for (const Rect& screen : screens_) {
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
