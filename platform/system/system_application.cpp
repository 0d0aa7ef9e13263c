// The application over the backend this program was built for. Apart from the rest of
// the application, so that programs over another backend (the tests') need not link it.
#include <memory>

#include "platform/backend/backend.h"
#include "platform/gui/application.h"

namespace platform {

// The chosen backend's factory, which platform/system/CMakeLists.txt names: only the
// name is known here, so the program's entry depends on no backend's headers.
std::unique_ptr<Backend> PLATFORM_SYSTEM_BACKEND();

Application::Application() : Application(PLATFORM_SYSTEM_BACKEND()) {}

}  // namespace platform
