// One program of a window class per session: a named mutex in the session's own
// namespace, held until the program ends, and the first program's main window brought
// to the front by the second.
#pragma once

#include <string>

namespace platform::win32 {

// False when another program of this session holds `id`.
bool claimSessionInstance(const std::string& id);

// The main window (one that no other window owns) of `windowClass` in another process,
// restored if minimised and made the foreground window; nothing when there is none.
void activateOtherInstance(const wchar_t* windowClass);

}  // namespace platform::win32
