// What a window looks like from outside: its frame style and the frame the window
// manager puts around its client area.
#pragma once

namespace platform {

enum class BorderStyle {
    Single,    // fixed single-line frame: cannot be resized by dragging
    Sizeable,  // the standard resizable frame
};

// The window manager's frame around the client area, in pixels.
struct FrameInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend constexpr bool operator==(FrameInsets, FrameInsets) = default;
};

}  // namespace platform
