#include "platform/gfx/image.h"
#include "platform/backend/backend.h"
#include "../platform/backends/sdl/sdl_backend.h"
