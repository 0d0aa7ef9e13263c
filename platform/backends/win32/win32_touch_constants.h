// The pen's and touch's constants that MinGW's headers lack or keep in COM headers, with
// the values Microsoft documents for them.
#pragma once

#include <windows.h>

namespace platform::win32 {

// Sent as a contact goes down: which of the system's gestures the window wants
// (WM_TABLET_QUERYSYSTEMGESTURESTATUS, tpcshrd.h).
constexpr UINT kQuerySystemGestureStatus = 0x02CC;

constexpr DWORD kTabletDisablePressAndHold = 0x00000001;
constexpr DWORD kTabletDisablePenTapFeedback = 0x00000008;
constexpr DWORD kTabletDisablePenBarrelFeedback = 0x00000010;
constexpr DWORD kTabletDisableFlicks = 0x00010000;

// A resting finger is a press at once, never the ring and a right click; a pen shows no
// ripples and its button no circle; a quick stroke is a drag, not a flick.
constexpr DWORD kGesturesTurnedOff =
    kTabletDisablePressAndHold | kTabletDisablePenTapFeedback | kTabletDisablePenBarrelFeedback | kTabletDisableFlicks;

// The window property the pen service reads the same flags from
// (MICROSOFT_TABLETPENSERVICE_PROPERTY).
constexpr const wchar_t* kTabletPenServiceProperty = L"MicrosoftTabletPenServiceProperty";

// GetMessageExtraInfo() of a mouse message that Windows made from a pen or a finger
// (MI_WP_SIGNATURE under SIGNATURE_MASK; a finger's also has 0x80 set).
constexpr LPARAM kPenOrTouchSignatureMask = 0xFFFFFF00;
constexpr LPARAM kPenOrTouchSignature = 0xFF515700;

}  // namespace platform::win32
