// The Win32 floor as a program, for the bench under Wine.
// Usage: win32_floor.exe [LEFT TOP]   the client area's corner in board pixels, before
// scaling; the board's own place by default.
#include <windows.h>

#include <cstdlib>

#include "bench/win32_floor/floor_window.h"

int main(int argc, char** argv) {
    const bool placed = argc == 3;
    win32_floor::FloorWindow floor(placed ? std::atoi(argv[1]) : 233, placed ? std::atoi(argv[2]) : 107);
    if (!floor.ok()) return 1;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}
