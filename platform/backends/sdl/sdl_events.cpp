/*
 * Turns one SDL event at a time into the layer's event, or into nothing when the layer has no use
 * for it. translate picks a helper by the event's type. Mouse positions are moved from window to
 * screen coordinates, and window events read the current place and size back from SDL. The held
 * buttons are the only state kept between calls, so presses and releases must pass through the
 * same translator, in order, for the flags on later moves to be right.
 */
#include "platform/backends/sdl/sdl_events.h"

namespace platform {

namespace {

struct ButtonMapping {
    Uint8 sdl;
    MouseButton button;
    ShiftState::Flag flag;
};

constexpr ButtonMapping kButtons[] = {
    {SDL_BUTTON_LEFT, MouseButton::Left, ShiftState::Left},
    {SDL_BUTTON_RIGHT, MouseButton::Right, ShiftState::Right},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle, ShiftState::Middle},
};

// Null for a button outside the table, such as SDL's X1 and X2; mouseButton then drops the event
// and leaves held_ alone.
const ButtonMapping* findButton(Uint8 sdl) {
    for (const ButtonMapping& mapping : kButtons)
        if (mapping.sdl == sdl) return &mapping;
    return nullptr;
}

}  // namespace

std::optional<Event> EventTranslator::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return mouseButton(event.button);
    case SDL_MOUSEMOTION: return mouseMotion(event.motion);
    case SDL_WINDOWEVENT: return window(event.window);
    case SDL_QUIT: return makeWindowEvent(EventType::Quit);
    default: return std::nullopt;
    }
}

ShiftState EventTranslator::shift(int clicks) const {
    const SDL_Keymod mod = SDL_GetModState();
    // SDL_GetModState knows only the keyboard's modifiers, so the mouse buttons come from held_.
    unsigned flags = held_;
    if (mod & KMOD_SHIFT) flags |= ShiftState::Shift;
    if (mod & KMOD_ALT) flags |= ShiftState::Alt;
    if (mod & KMOD_CTRL) flags |= ShiftState::Ctrl;
    // SDL counts quick clicks in a row 1, 2, 3, so the third press of a triple click carries
    // Double too.
    if (clicks >= 2) flags |= ShiftState::Double;
    return ShiftState(flags);
}

// SDL reports a drag at the window that holds its capture (the one with the keyboard
// focus), relative to that window and unclamped: its position turns that into the screen.
// SDL_GetGlobalMouseState is no help here: on X11 it can lag behind the motion events.
Point EventTranslator::screenPosition(Uint32 windowId, int x, int y) const {
    Point origin;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowPosition(window, &origin.x, &origin.y);
    return origin + Point{x, y};
}

std::optional<Event> EventTranslator::mouseButton(const SDL_MouseButtonEvent& event) {
    const ButtonMapping* mapping = findButton(event.button);
    if (!mapping) return std::nullopt;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // held_ changes before shift() reads it: a left press has Left among its flags, its release no
    // longer does. If the right button is still down, that release carries Right alone.
    if (down) held_ |= mapping->flag;
    const Point screen = screenPosition(event.windowID, event.x, event.y);
    if (!down) held_ &= ~unsigned{mapping->flag};
    return makeMouseEvent(down ? EventType::MouseDown : EventType::MouseUp, screen, mapping->button,
                          shift(down ? event.clicks : 1));
}

std::optional<Event> EventTranslator::mouseMotion(const SDL_MouseMotionEvent& event) {
    return makeMouseEvent(EventType::MouseMove, screenPosition(event.windowID, event.x, event.y), MouseButton::None,
                          shift(1));
}

std::optional<Event> EventTranslator::window(const SDL_WindowEvent& event) {
    SDL_Window* sdlWindow = SDL_GetWindowFromID(event.windowID);
    // The window may have been destroyed while its event waited in the queue.
    if (!sdlWindow) return std::nullopt;
    Event out = makeWindowEvent(EventType::FrameChanged, static_cast<int>(event.windowID));
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE: out.type = EventType::CloseBox; return out;
    case SDL_WINDOWEVENT_EXPOSED: out.type = EventType::Expose; return out;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: break;
    default: return std::nullopt;
    }
    out.type = EventType::FrameChanged;
    SDL_GetWindowPosition(sdlWindow, &out.client.x, &out.client.y);
    SDL_GetWindowSize(sdlWindow, &out.client.width, &out.client.height);
    FrameInsets& frame = out.frame;
    // A window system that cannot tell the border sizes yields default insets, not a lost event.
    if (SDL_GetWindowBordersSize(sdlWindow, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) frame = {};
    return out;
}

}  // namespace platform
