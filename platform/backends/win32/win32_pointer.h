// Pen and touch as the layer's mouse. Windows sends a finger or a pen as WM_POINTER*
// messages, and only where a window leaves them to DefWindowProc does it make mouse
// messages from them, late (after waiting to see a press-and-hold) and as the right button
// for a resting finger. The backend answers them itself: every contact is the left button,
// pressed the moment it touches. One contact is followed at a time, as the page follows
// one pointer: while it lasts, other fingers, a palm, and the mouse move nothing. No
// window is touched here.
#pragma once

#include <windows.h>

#include <optional>

#include "platform/backend/event.h"
#include "platform/backends/win32/win32_touch_constants.h"

namespace platform::win32 {

// Whether a mouse message is one Windows made from a pen or a finger, by its
// GetMessageExtraInfo(): the backend has had the pointer messages it came from.
constexpr bool madeFromPenOrTouch(LPARAM extraInfo) {
    return (extraInfo & kPenOrTouchSignatureMask) == kPenOrTouchSignature;
}

// What one pointer message is to the layer.
enum class PointerUse {
    NotOurs,   // neither a pen nor a finger: DefWindowProc's, as before
    Ignored,   // another contact while one is followed: answered, and nothing happens
    Reported,  // the event is the layer's
    Lost,      // the followed contact was cancelled: its drag ends far away
};

struct PointerReading {
    PointerUse use = PointerUse::NotOurs;
    Event event;  // Reported only
};

class PointerFollower {
public:
    // A WM_POINTERDOWN, WM_POINTERUPDATE or WM_POINTERUP of a pointer of `type` (as
    // GetPointerType tells it) at `screen` (pointer messages carry screen coordinates),
    // with the modifier keys `keys` held.
    PointerReading read(UINT message, WPARAM wParam, POINTER_INPUT_TYPE type, Point screen, ShiftState keys);
    // WM_POINTERCAPTURECHANGED of `pointerId`: whether that was the followed contact, now
    // lost.
    bool lose(UINT32 pointerId);
    // The drag was lost another way (the mouse's capture taken): the contact still down
    // is followed no more.
    void forget() { followed_.reset(); }
    // Whether a contact is down and followed: mouse messages meanwhile are not the layer's.
    bool following() const { return followed_.has_value(); }
    // A mouse button is held (after each mouse message): no contact is taken up meanwhile.
    void setMouseHeld(bool held) { mouseHeld_ = held; }

private:
    std::optional<UINT32> followed_;
    bool mouseHeld_ = false;
};

// The modifier keys held now, which pointer messages do not carry.
ShiftState modifierKeysHeld();

}  // namespace platform::win32
