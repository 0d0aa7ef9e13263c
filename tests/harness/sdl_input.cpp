/*
 * Drives a program through SDL's own event queue: a title lookup gives a window id, and the push
 * functions build events carrying that id, which the program receives when it next polls.
 */
#include "tests/harness/sdl_input.h"

namespace harness {

// SDL gives windows small ids from 1 in the order they were made, and lists none.
Uint32 SdlWindowTitled(const std::string& title) {
    // Ids 1 to 63 are tried, and gaps left by closed windows are skipped because SDL returns null.
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id); window && title == SDL_GetWindowTitle(window)) return id;
    return 0;
}

void PushLeftButton(Uint32 window, Uint32 type, platform::Point at) {
    SDL_Event event{};
    const Uint8 state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button = {type, SDL_GetTicks(), window, 0, SDL_BUTTON_LEFT, state, 1, 0, at.x, at.y};
    SDL_PushEvent(&event);
}

void PushDragMotion(Uint32 window, platform::Point at) {
    SDL_Event event{};
    event.motion = {SDL_MOUSEMOTION, SDL_GetTicks(), window, 0, SDL_BUTTON_LMASK, at.x, at.y, 0, 0};
    SDL_PushEvent(&event);
}

void PushCloseBox(Uint32 window) {
    SDL_Event event{};
    event.window = {SDL_WINDOWEVENT, SDL_GetTicks(), window, SDL_WINDOWEVENT_CLOSE, 0, 0, 0, 0, 0};
    SDL_PushEvent(&event);
}

}  // namespace harness
