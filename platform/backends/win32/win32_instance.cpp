#include "platform/backends/win32/win32_instance.h"

#include <windows.h>

#include "platform/backends/win32/win32_text.h"

namespace platform::win32 {

namespace {

struct Search {
    const wchar_t* windowClass;
    HWND found = nullptr;
};

BOOL CALLBACK considerWindow(HWND hwnd, LPARAM lParam) {
    auto& search = *reinterpret_cast<Search*>(lParam);
    wchar_t name[64];
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    if (process == GetCurrentProcessId() || !IsWindowVisible(hwnd) || GetWindow(hwnd, GW_OWNER)) return TRUE;
    if (!GetClassNameW(hwnd, name, 64) || lstrcmpW(name, search.windowClass) != 0) return TRUE;
    search.found = hwnd;
    return FALSE;
}

}  // namespace

bool claimSessionInstance(const std::string& id) {
    // "Local\": one board per signed-in user, as two users of one machine each have theirs.
    // The handle stays open for the program's whole run: the mutex lives as long as it.
    const std::wstring name = L"Local\\" + wide(id);
    HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
    return !(mutex && GetLastError() == ERROR_ALREADY_EXISTS);
}

void activateOtherInstance(const wchar_t* windowClass) {
    Search search{windowClass};
    EnumWindows(considerWindow, reinterpret_cast<LPARAM>(&search));
    if (!search.found) return;
    if (IsIconic(search.found)) ShowWindow(search.found, SW_RESTORE);
    // Allowed: the program was just started by the person, so it may hand on the foreground.
    SetForegroundWindow(search.found);
}

}  // namespace platform::win32
