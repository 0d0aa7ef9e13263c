// Starting SDL's video on the display, and leaving when the window system fails us.
#pragma once

namespace platform {

// A window system that fails us at creation time is not recoverable: says what failed
// and SDL's reason, and ends the program with status 1.
[[noreturn]] void fatalSdlError(const char* what);

// Starts SDL's video with the hints the layer needs, the X error handlers in place, and
// ends the program, saying so, when there is no display to show windows on.
void startVideo();

}  // namespace platform
