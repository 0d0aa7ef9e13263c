// X11 protocol errors that are not worth dying for.
#pragma once

namespace platform {

// Installs an X error handler that ignores two harmless races and leaves every other
// error to the handler installed before it (Xlib's default prints it and exits).
//
// SDL 2.26 wakes its event wait by sending a message to one of our windows over a
// second X connection. When that window is destroyed on the main connection before the
// server has read the message, the send fails with BadWindow, and Xlib's default handler
// ends the program with status 1 as it shuts down. The message had nowhere to go anyway.
//
// On each move the window manager reports, SDL asks the server for the window's parent,
// the window manager's frame, then where that frame lies on the screen. When the window
// is hidden just then, the window manager destroys the frame between the two requests,
// and the second fails with BadWindow: a child's game ended as the cat went away. SDL
// then keeps the place the report gave, and the next report puts it right.
//
// Install it before SDL starts its video system.
void ignoreRequestsAboutDestroyedWindows();

// Installs the handler Xlib calls when the connection to the display is lost (the server
// died, the session ended): it says so in one line and ends the program with status 1
// at once. Xlib's default says it in its own words and exits through the static
// destructors, which may still reach for the display.
void endWhenTheDisplayIsLost();

}  // namespace platform
