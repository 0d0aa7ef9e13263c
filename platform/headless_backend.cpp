/*
 * Keeps a record per window under a handle number, and answers a wait by moving the clock on
 * instead of sleeping.
 */
#include "headless_backend.h"

namespace platform {

const HeadlessBackend::Window* HeadlessBackend::window(int id) const {
    const auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : &it->second;
}

int HeadlessBackend::createWindow(const std::string& caption, Rect client, BorderStyle style) {
    const int id = nextId_++;
    windows_[id] = Window{caption, client, style};
    return id;
}

FrameInsets HeadlessBackend::show(int window) {
    windows_[window].shown = true;
    return frame_;
}

std::optional<Event> HeadlessBackend::waitEvent(Millis timeout) {
    // A zero or negative timeout leaves the clock where it is.
    if (timeout > 0) clock_.advance(timeout);
    return std::nullopt;
}

}  // namespace platform
