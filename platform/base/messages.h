// The windowing layer's messages to whoever started the program: one line each on
// stderr, under the name the application gives the program.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The name put in front of every message from now on; empty for none.
void setProgramName(std::string name);

// Writes "<name>: <message>" and a newline to stderr, or only the message while no name is set.
void printMessage(std::string_view message);

// A program started from a menu or a file manager has no terminal: a failure it cannot go
// on from is shown in a box as well, under the program's own words for it.
// The box's title, and the line above the failure's own: the program's, in its language.
void setFailureNotice(std::string title, std::string heading);
// How the window system shows a box with no window of the program's: set by the backend
// before anything can fail; none where there is no such box.
using ShowAlert = void (*)(const std::string& title, const std::string& text);
void setAlertShower(ShowAlert show);
// The text of that box for `message`.
std::string failureText(std::string_view message);
// Prints the message, shows it in a box where one can be shown, and ends the program
// with status 1.
[[noreturn]] void failAndExit(std::string_view message);

}  // namespace platform
