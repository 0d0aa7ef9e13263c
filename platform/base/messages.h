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

}  // namespace platform
