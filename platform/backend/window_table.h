// The windows a backend keeps, by handle. Every backend names its windows this way, so a
// handle that names no window fails the same assertion in every backend.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

namespace platform {

template <typename Window>
class WindowTable {
public:
    // Handles start at 1 and are never reused.
    int add(Window window) {
        const int handle = next_++;
        windows_.emplace(handle, std::move(window));
        return handle;
    }

    Window& operator[](int handle) { return const_cast<Window&>(*find(handle)); }
    const Window& operator[](int handle) const { return *find(handle); }
    // For a call that keeps nothing of its own about the window: the handle must still
    // name one.
    void check(int handle) const { find(handle); }

    void remove(int handle) {
        find(handle);
        windows_.erase(handle);
    }

    auto begin() { return windows_.begin(); }
    auto end() { return windows_.end(); }
    auto begin() const { return windows_.begin(); }
    auto end() const { return windows_.end(); }

private:
    const Window* find(int handle) const {
        const auto it = windows_.find(handle);
        // A fault in the layer, not in anything outside: stop here, in every build,
        // rather than write through a dangling entry.
        if (it == windows_.end()) {
            std::fprintf(stderr, "no window with handle %d\n", handle);
            std::abort();
        }
        return &it->second;
    }

    std::map<int, Window> windows_;
    int next_ = 1;
};

}  // namespace platform
