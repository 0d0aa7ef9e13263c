// The application over the window system this program was built for. Apart from the rest
// of the application, so that programs over another backend (the tests') need not link it.
#include "platform/backend/backend.h"
#include "platform/gui/application.h"

namespace platform {

Application::Application() : Application(makeSystemBackend()) {}

}  // namespace platform
