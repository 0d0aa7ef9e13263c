// Writes web_records.js, the JavaScript half's view of web_records.h: the numbers a
// record carries, each button's held flag, and the function that writes a record into
// the program's memory, field by field at its offset. The build runs it with Node.
// Usage: web_records_js OUTPUT
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "platform/backends/web/web_records.h"

namespace {

using platform::MouseButton;
using platform::ShiftState;
using namespace platform::web;

struct Number {
    const char* name;
    std::int32_t value;
};

constexpr std::int32_t wireType(RecordType type) { return static_cast<std::int32_t>(type); }

constexpr Number kNumbers[] = {
    {"MOUSE_DOWN", wireType(RecordType::MouseDown)},
    {"MOUSE_MOVE", wireType(RecordType::MouseMove)},
    {"MOUSE_UP", wireType(RecordType::MouseUp)},
    {"CLOSE_BOX", wireType(RecordType::CloseBox)},
    {"SCALE_CHANGED", wireType(RecordType::ScaleChanged)},
    {"CAPTURE_LOST", wireType(RecordType::CaptureLost)},
    {"NO_BUTTON", wireButton(MouseButton::None)},
    {"LEFT", wireButton(MouseButton::Left)},
    {"RIGHT", wireButton(MouseButton::Right)},
    {"MIDDLE", wireButton(MouseButton::Middle)},
    {"SHIFT", wireFlag(ShiftState::Shift)},
    {"ALT", wireFlag(ShiftState::Alt)},
    {"CTRL", wireFlag(ShiftState::Ctrl)},
    {"DOUBLE", wireFlag(ShiftState::Double)},
};

constexpr MouseButton kButtons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};

struct Field {
    const char* name;
    std::size_t offset;
};

// The page's records are objects with these fields, named as in EventRecord.
constexpr Field kFields[] = {
    {"type", offsetof(EventRecord, type)}, {"window", offsetof(EventRecord, window)},
    {"x", offsetof(EventRecord, x)},       {"y", offsetof(EventRecord, y)},
    {"button", offsetof(EventRecord, button)}, {"shift", offsetof(EventRecord, shift)},
};
// A field left out here would stay unwritten in every record.
static_assert(std::size(kFields) * sizeof(std::int32_t) == sizeof(EventRecord));

void write(std::FILE* out) {
    std::fputs("// Made by the build from web_records.h (web_records_js.cpp): not to be edited.\n"
               "mergeInto(LibraryManager.library, {\n"
               "  $deskRecords: {\n",
               out);
    for (const Number& number : kNumbers) std::fprintf(out, "    %s: %d,\n", number.name, number.value);
    std::fputs("    // A button's flag while it is held.\n    HELD: {", out);
    const char* separator = " ";
    for (MouseButton button : kButtons) {
        std::fprintf(out, "%s%d: %d", separator, wireButton(button), wireFlag(platform::heldFlag(button)));
        separator = ", ";
    }
    std::fputs(" },\n"
               "    // Writes a record, an object with the fields of an EventRecord, into one at `address`.\n"
               "    write: function (record, address) {\n"
               "      const at = address >> 2;\n",
               out);
    for (const Field& field : kFields)
        std::fprintf(out, "      HEAP32[at + %zu] = record.%s;\n", field.offset / sizeof(std::int32_t), field.name);
    std::fputs("    },\n  },\n});\n", out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    write(out);
    return std::fclose(out) == 0 ? 0 : 1;
}
