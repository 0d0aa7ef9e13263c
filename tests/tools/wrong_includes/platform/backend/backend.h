// The seam, over Wayland among others.
#pragma once
#include "platform/base/geometry.h"
