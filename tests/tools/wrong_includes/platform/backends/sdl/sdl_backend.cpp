#include "platform/backend/backend.h"
#include "platform/gui/application.h"
#include "platform/backends/headless/headless_backend.h"
