// The backend in a web page, by name: for the program's entry (platform/system).
#pragma once

#include <memory>

#include "platform/backend/backend.h"

namespace platform {

std::unique_ptr<Backend> makeWebBackend();

}  // namespace platform
