/*
 * Points this executable's imported SetWindowPos at a recorder, so a test can compare where a
 * window was asked to go with where it comes to lie. A spy swaps the import slot when constructed
 * and puts it back when destroyed; calls made from other modules are not seen. The saved function
 * and the recorded places are shared by the whole process, so spies must not overlap.
 */
#include "tests/windows/window_pos_spy.h"

#include <cstdlib>
#include <cstring>
#include <map>

namespace platform::win32::testing {
namespace {

using SetWindowPosFn = BOOL(WINAPI*)(HWND, HWND, int, int, int, int, UINT);

SetWindowPosFn original = nullptr;
std::map<HWND, RECT> asked;

BOOL WINAPI Recording(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
    if (!(flags & SWP_NOMOVE)) {
        RECT& place = asked[hwnd];
        // A call that keeps the size reuses the recorded one: {100, 80, 600, 380} moved to 10, 20
        // becomes {10, 20, 510, 320}. A window's first record starts from zeros, so there it gets
        // no extent.
        const bool sized = !(flags & SWP_NOSIZE);
        const int width = sized ? cx : place.right - place.left, height = sized ? cy : place.bottom - place.top;
        place = {x, y, x + width, y + height};
    }
    return original(hwnd, after, x, y, cx, cy, flags);
}

// The slot of this executable's import table that the loader filled with `function` of
// `dll`, or null.
ULONG_PTR* ImportSlot(const char* dll, const char* function) {
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* entry = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); entry->Name; ++entry) {
        if (_stricmp(reinterpret_cast<const char*>(base + entry->Name), dll) != 0) continue;
        // The two tables run in step: this one keeps the names, while the loader has overwritten
        // the other with addresses.
        auto* name = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->OriginalFirstThunk);
        auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
        for (; name->u1.AddressOfData; ++name, ++slot) {
            if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal)) continue;
            const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + name->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0) return &slot->u1.Function;
        }
    }
    return nullptr;
}

// The slot's page may be read-only, so it is made writable just for the store.
void Write(ULONG_PTR* slot, ULONG_PTR value) {
    DWORD was = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &was);
    *slot = value;
    VirtualProtect(slot, sizeof *slot, was, &was);
}

}  // namespace

WindowPosSpy::WindowPosSpy() {
    asked.clear();
    if (ULONG_PTR* slot = ImportSlot("user32.dll", "SetWindowPos")) {
        // Saved before the slot changes, since Recording calls through it.
        original = reinterpret_cast<SetWindowPosFn>(*slot);
        Write(slot, reinterpret_cast<ULONG_PTR>(&Recording));
    }
}

WindowPosSpy::~WindowPosSpy() {
    // With no slot found at construction, original is null and nothing is put back.
    if (ULONG_PTR* slot = ImportSlot("user32.dll", "SetWindowPos"); slot && original)
        Write(slot, reinterpret_cast<ULONG_PTR>(original));
    original = nullptr;
}

bool WindowPosSpy::watching() const { return original != nullptr; }

std::optional<RECT> WindowPosSpy::lastPlaceAskedFor(HWND hwnd) const {
    const auto found = asked.find(hwnd);
    if (found == asked.end()) return std::nullopt;
    return found->second;
}

bool ComesToLieAt(HWND hwnd, const RECT& asked, int slack, const std::function<void()>& pump) {
    const auto within = [slack](LONG a, LONG b) { return std::abs(a - b) <= slack; };
    // Up to 200 looks with 10 ms sleeps: about two seconds, plus the time pump takes.
    for (int look = 0; look < 200; ++look) {
        RECT outer;
        GetWindowRect(hwnd, &outer);
        if (within(outer.left, asked.left) && within(outer.top, asked.top) && within(outer.right, asked.right) &&
            within(outer.bottom, asked.bottom))
            return true;
        Sleep(10);
        pump();
    }
    return false;
}

std::optional<RECT> ProposedAtDensity(HWND hwnd, unsigned dpi, POINT corner) {
    SIZE size{};
    // Zero means the window gave no size of its own.
    if (!SendMessageW(hwnd, WM_GETDPISCALEDSIZE, dpi, reinterpret_cast<LPARAM>(&size))) return std::nullopt;
    return RECT{corner.x, corner.y, corner.x + size.cx, corner.y + size.cy};
}

void SendDensityChange(HWND hwnd, unsigned dpi, RECT proposed) {
    // The send returns only once handled, so the pointer to the local copy stays valid.
    SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&proposed));
}

}  // namespace platform::win32::testing
