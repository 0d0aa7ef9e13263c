// Turns a byte stream into what a child's hands and a desktop do to the program: presses,
// moves and releases of any button at places that matter (tiles, slots, boxes, the
// feedback windows' OK and close boxes, the board's edges, far outside every window),
// drags, double clicks, timer ticks, closed windows and exposures.
// Every byte sequence is a valid script; an exhausted stream reads as zeros.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "tests/harness/headless_program.h"

namespace harness {

class ByteStream {
public:
    explicit ByteStream(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool empty() const { return next_ >= bytes_.size(); }
    std::uint8_t byte() { return empty() ? 0 : bytes_[next_++]; }
    // A value in 0..n-1.
    int below(int n) { return byte() % n; }
    // A value in lowest..highest.
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
    std::int16_t word() { return static_cast<std::int16_t>(byte() | byte() << 8); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t next_ = 0;
};

// Whether a script may close the main window, which ends the program and the script.
enum class MainWindow { MayClose, StaysOpen };

// Reads one action from the stream and does it to the program. Returns what it did,
// for the log of a failing run.
std::string PlayOneAction(ByteStream& script, HeadlessProgram& program, MainWindow main = MainWindow::MayClose);

}  // namespace harness
