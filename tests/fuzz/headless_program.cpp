#include "headless_program.h"

#include "ui/unit1.h"

namespace reliability {

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// The time of day `ms` after midnight UTC, wrapping at midnight as the real clock does.
game::TimeOfDay TimeOfDayAt(std::int64_t ms) {
    ms %= kMsPerDay;
    return {static_cast<int>(ms / 3'600'000), static_cast<int>(ms / 60'000 % 60), static_cast<int>(ms / 1000 % 60),
            static_cast<int>(ms % 1000)};
}

// A frame like a window manager's, so that title bars and close boxes lie outside the
// client areas as they do on a desktop.
constexpr platform::FrameInsets kFrame{1, 24, 1, 1};

}  // namespace

HeadlessProgram::HeadlessProgram(std::uint32_t clockStart)
    : clockStart_(clockStart), forms_(headless_.app(), [this] { return TimeOfDayAt(clockStart_ + driver().now()); }) {
    driver().setFrame(kFrame);
    ui::Form1->show();
    driver().settle();
}

HeadlessProgram::~HeadlessProgram() = default;

const game::GameState& HeadlessProgram::state() const { return ui::Form1->state(); }

Point HeadlessProgram::OnBoard(int x, int y) { return ui::Form1->clientOrigin() + Point{x, y}; }

void HeadlessProgram::press(Point screen, MouseButton button, platform::Clicks clicks) {
    pointer_ = screen;
    held_ |= flag(button);
    driver().press(screen, button, clicks);
}

void HeadlessProgram::move(Point screen) {
    pointer_ = screen;
    driver().move(screen);
}

void HeadlessProgram::release(Point screen, MouseButton button) {
    pointer_ = screen;
    held_ &= ~flag(button);
    driver().release(screen, button);
}

void HeadlessProgram::releaseAll() {
    for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
        if (holds(button)) release(pointer_, button);
}

}  // namespace reliability
