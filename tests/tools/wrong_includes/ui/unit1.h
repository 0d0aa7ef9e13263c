#include "platform/gfx/image.h"
#include "platform/backend/backend.h"
