/*
 * Turns pen and touch messages into left-button mouse events, following one contact at a time. A
 * press stores its id in followed_, updates with that id become moves, and its release or lose()
 * clears it for the next press. Other contacts are ignored meanwhile.
 */
#include "platform/backends/win32/win32_pointer.h"

namespace platform::win32 {

namespace {

bool isPenOrTouch(POINTER_INPUT_TYPE type) { return type == PT_TOUCH || type == PT_PEN; }

PointerReading reported(EventType type, MouseButton button, Point screen, ShiftState shift) {
    PointerReading reading;
    reading.use = PointerUse::Reported;
    reading.event.type = type;
    reading.event.button = button;
    reading.event.position = screen;
    reading.event.shift = shift;
    return reading;
}

PointerReading ofUse(PointerUse use) {
    PointerReading reading;
    reading.use = use;
    return reading;
}

}  // namespace

PointerReading PointerFollower::read(UINT message, WPARAM wParam, POINTER_INPUT_TYPE type, Point screen,
                                     ShiftState keys) {
    if (!isPenOrTouch(type)) return ofUse(PointerUse::NotOurs);
    const UINT32 id = GET_POINTERID_WPARAM(wParam);
    const bool isFollowed = followed_ == id;
    switch (message) {
    case WM_POINTERDOWN:
        // A refused contact's id is not kept, so its later moves in contact and its release are
        // ignored too.
        if (followed_ || mouseHeld_) return ofUse(PointerUse::Ignored);
        followed_ = id;
        // Left counts as held from the press through the moves; the release passes keys without
        // adding it.
        return reported(EventType::MouseDown, MouseButton::Left, screen, keys.with(ShiftState::Left));
    case WM_POINTERUPDATE:
        if (isFollowed) return reported(EventType::MouseMove, MouseButton::None, screen, keys.with(ShiftState::Left));
        // A pen hovering over the board, with nothing else under way.
        if (!followed_ && !mouseHeld_ && !IS_POINTER_INCONTACT_WPARAM(wParam))
            return reported(EventType::MouseMove, MouseButton::None, screen, keys);
        return ofUse(PointerUse::Ignored);
    case WM_POINTERUP:
        if (!isFollowed) return ofUse(PointerUse::Ignored);
        // Cleared before the cancel test, so a cancelled contact also makes room for the next
        // press.
        followed_.reset();
        if (IS_POINTER_CANCELED_WPARAM(wParam)) return ofUse(PointerUse::Lost);
        return reported(EventType::MouseUp, MouseButton::Left, screen, keys);
    default: return ofUse(PointerUse::NotOurs);
    }
}

bool PointerFollower::lose(UINT32 pointerId) {
    // An empty followed_ equals no id: a loss told after the release returns false.
    if (followed_ != pointerId) return false;
    followed_.reset();
    return true;
}

ShiftState modifierKeysHeld() {
    unsigned flags = 0;
    // Negative means the key was down as of the message being handled.
    if (GetKeyState(VK_SHIFT) < 0) flags |= ShiftState::Shift;
    if (GetKeyState(VK_CONTROL) < 0) flags |= ShiftState::Ctrl;
    if (GetKeyState(VK_MENU) < 0) flags |= ShiftState::Alt;
    return ShiftState(flags);
}

}  // namespace platform::win32
