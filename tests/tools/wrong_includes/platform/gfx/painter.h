#include "platform/base/geometry.h"
#include "platform/gui/form.h"
#include <SDL.h>
