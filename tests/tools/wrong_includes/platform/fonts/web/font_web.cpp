#include "platform/gfx/font.h"
#include "platform/fonts/desktop/font_lookup.h"
