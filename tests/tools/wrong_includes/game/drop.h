#include "platform/gui/form.h"
