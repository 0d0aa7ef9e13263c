/*
 * Turns left presses, moves and releases into a sunk or raised look and a click. held_ records
 * that a left press began here, pressed_ that the pointer is over the button as well. The mouse
 * methods go through setPressed(), which asks for a repaint only on a change, and paint() draws
 * from pressed_.
 */
#include "platform/gui/button.h"

#include "platform/gfx/painter.h"

namespace platform {

namespace {

// The classic three-dimensional button colours.
constexpr Color kFace{240, 240, 240};
constexpr Color kHighlight{255, 255, 255};
constexpr Color kShadow{160, 160, 160};
constexpr Color kDarkShadow{105, 105, 105};

// Two one-pixel rings: light above and left, dark below and right; swapped when sunk.
void drawBevel(Painter& painter, Rect box, bool sunk) {
    const Color outerLight = sunk ? kDarkShadow : kHighlight, outerDark = sunk ? kHighlight : kDarkShadow;
    const Color innerLight = sunk ? kShadow : kFace, innerDark = sunk ? kFace : kShadow;
    for (const auto& [ring, light, dark] : {std::tuple{box, outerLight, outerDark},
                                            std::tuple{Rect{box.x + 1, box.y + 1, box.width - 2, box.height - 2}, innerLight, innerDark}}) {
        painter.fillRect({ring.x, ring.y, ring.width, 1}, light);
        painter.fillRect({ring.x, ring.y, 1, ring.height}, light);
        // The dark edges come last and so take the top-right and bottom-left corner pixels, which
        // both colours cover.
        painter.fillRect({ring.x, ring.bottom() - 1, ring.width, 1}, dark);
        painter.fillRect({ring.right() - 1, ring.y, 1, ring.height}, dark);
    }
}

}  // namespace

void Button::setPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    invalidate();
}

void Button::paint(Painter& painter) const {
    const Rect box{0, 0, width(), height()};
    painter.fillRect(box, kFace);
    drawBevel(painter, box, pressed_);
    // Centred in screen pixels, so the caption sits as well at any scale.
    const int s = painter.scale();
    const Image& text = renderedText(s);
    const int shift = pressed_ ? s : 0;
    // The inner painter keeps the caption off the two bevel rings and starts 2 layout pixels in,
    // hence the - 2 * s. At scale 2, width 75 and a text 50 wide give (150 - 50) / 2 - 4 = 46, or
    // 48 when sunk.
    painter.within({2, 2, width() - 4, height() - 4})
        .drawDeviceImage({0, 0}, text,
                         {(width() * s - text.width()) / 2 - 2 * s + shift, (height() * s - text.height()) / 2 - 2 * s + shift});
}

void Button::mouseDown(MouseButton button, ShiftState shift, Point at) {
    if (button == MouseButton::Left) {
        held_ = true;
        setPressed(true);
    }
    Control::mouseDown(button, shift, at);
}

void Button::mouseMove(MouseButton button, ShiftState shift, Point at) {
    // Dragging off raises the button and dragging back sinks it again, since held_ lasts until the
    // left release.
    if (held_) setPressed(over(at));
    Control::mouseMove(button, shift, at);
}

void Button::mouseUp(MouseButton button, ShiftState shift, Point at) {
    // Decided before held_ is cleared below.
    const bool click = button == MouseButton::Left && held_ && over(at);
    if (button == MouseButton::Left) {
        held_ = false;
        setPressed(false);
    }
    Control::mouseUp(button, shift, at);
    // Runs after the button is raised and onMouseUp has returned.
    if (click && onClick) onClick(*this);
}

}  // namespace platform
