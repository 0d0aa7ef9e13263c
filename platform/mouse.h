// What a mouse handler is told: the button, the modifier and button state, and
// where the pointer is relative to the control that receives the event.
#pragma once

#include <functional>

namespace platform {

class Control;

// None only in moves made with no button held.
enum class MouseButton { None, Left, Right, Middle };

// Modifier keys and held buttons at the time of the event, plus the double-click mark
// (set on the second press of a double click).
class ShiftState {
public:
    enum Flag : unsigned {
        Shift = 1u << 0,
        Alt = 1u << 1,
        Ctrl = 1u << 2,
        Left = 1u << 3,
        Right = 1u << 4,
        Middle = 1u << 5,
        Double = 1u << 6,
    };

    constexpr ShiftState() = default;
    constexpr explicit ShiftState(unsigned flags) : flags_(flags) {}

    constexpr bool has(Flag flag) const { return (flags_ & flag) != 0; }
    constexpr unsigned flags() const { return flags_; }
    constexpr ShiftState with(Flag flag) const { return ShiftState(flags_ | flag); }
    friend constexpr bool operator==(ShiftState, ShiftState) = default;

private:
    unsigned flags_ = 0;
};

// Sender, button, shift state, x and y relative to the sender's top-left corner.
// Coordinates are never clamped: during a drag they may be negative or lie far
// beyond the control and its window.
using MouseHandler = std::function<void(Control& sender, MouseButton button, ShiftState shift, int x, int y)>;

}  // namespace platform
