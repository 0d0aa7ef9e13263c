// The floor the Windows program is measured against under Wine: the least a Win32
// program does to show the board. One window with the board's caption, fixed frame and
// client area at the board's place and size, times the scale (the primary monitor's
// dpi / 96, rounded, halves up, as the game takes it), painted with GDI into a DIB
// section; its lines drawn again on a 500 ms timer, as the game's tick does. The tile
// of 0 in the first row can be dragged: a press on it captures the pointer, and each move
// puts back the square it left from a copy of the board made at the press, draws it on
// its new square and copies those two squares alone to the window.
#pragma once

#include <windows.h>

#include "bench/win32_floor/floor_paint.h"

namespace win32_floor {

class FloorWindow {
public:
    // The client area's top-left corner in board pixels, before scaling.
    FloorWindow(int left, int top);
    ~FloorWindow();
    FloorWindow(const FloorWindow&) = delete;
    FloorWindow& operator=(const FloorWindow&) = delete;

    bool ok() const { return hwnd_ != nullptr; }
    LRESULT handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void paint();
    void tick();
    void press(int x, int y);
    void moveTile(int x, int y);
    void copyToWindow(const RECT* rects, int count);

    HWND hwnd_ = nullptr;
    Canvas board_, under_;
    HBITMAP boardDib_ = nullptr, underDib_ = nullptr;
    HGDIOBJ boardWas_ = nullptr, underWas_ = nullptr;
    POINT tile_{};   // the tile's top-left corner, in board pixels
    POINT grip_{};   // where in the tile the pointer holds it, in board pixels
    bool held_ = false;
};

}  // namespace win32_floor
