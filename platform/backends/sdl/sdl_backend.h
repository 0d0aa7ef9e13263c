// The backend over SDL2 on the desktop, by name: for the program's entry
// (platform/system) and for the tests and benchmarks that mean SDL.
#pragma once

#include <memory>

#include "platform/backend/backend.h"

namespace platform {

std::unique_ptr<Backend> makeSdlBackend();

}  // namespace platform
