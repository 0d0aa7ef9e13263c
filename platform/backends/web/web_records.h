// The event records the page queues for the program, and the numbers in them. The
// JavaScript half does not keep these numbers itself: the build writes them out for it
// from this header (web_records_js.cpp), so the two halves cannot disagree.
#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/base/mouse.h"

namespace platform::web {

enum class RecordType : std::int32_t { MouseDown = 1, MouseMove, MouseUp, CloseBox, ScaleChanged, CaptureLost };

// One event as the page writes it into the program's memory: 32-bit integers, the
// page's HEAP32, in the order of the fields.
struct EventRecord {
    std::int32_t type;    // a RecordType
    std::int32_t window;  // CloseBox: the window's handle; otherwise -1
    std::int32_t x;       // the pointer, in screen pixels of the desk
    std::int32_t y;
    std::int32_t button;  // a MouseButton
    std::int32_t shift;   // ShiftState's flags
};

// The page fills a record field by field at 32-bit offsets: no padding, nothing else.
static_assert(std::is_standard_layout_v<EventRecord> && std::is_trivially_copyable_v<EventRecord>);
static_assert(sizeof(EventRecord) == 6 * sizeof(std::int32_t));

// Buttons and shift flags cross as the layer's own numbers, whole: they must fit a field.
constexpr std::int32_t wireButton(MouseButton button) { return static_cast<std::int32_t>(button); }
constexpr std::int32_t wireFlag(ShiftState::Flag flag) { return static_cast<std::int32_t>(flag); }
static_assert(sizeof(std::underlying_type_t<MouseButton>) <= sizeof(std::int32_t));
static_assert(sizeof(ShiftState{}.flags()) <= sizeof(std::int32_t));

}  // namespace platform::web
