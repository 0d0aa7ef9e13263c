// The mouse as the layer reports it: buttons, and the modifier and button state that
// comes with each event.
#pragma once

namespace platform {

// None only in moves made with no button held.
enum class MouseButton { None, Left, Right, Middle };

enum class MouseAction { Down, Move, Up };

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
    constexpr ShiftState without(Flag flag) const { return ShiftState(flags_ & ~unsigned{flag}); }
    friend constexpr bool operator==(ShiftState, ShiftState) = default;

private:
    unsigned flags_ = 0;
};

// The flag that marks a button as held; none for MouseButton::None.
constexpr ShiftState::Flag heldFlag(MouseButton button) {
    switch (button) {
    case MouseButton::Left: return ShiftState::Left;
    case MouseButton::Right: return ShiftState::Right;
    case MouseButton::Middle: return ShiftState::Middle;
    case MouseButton::None: break;
    }
    return ShiftState::Flag{};
}

}  // namespace platform
