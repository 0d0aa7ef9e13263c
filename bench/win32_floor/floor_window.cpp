/*
 * Shows the board in a window, lets its first tile be dragged and redraws the grid lines on a
 * timer. Changes are made in board_ first and then copied to the window, so WM_PAINT only has to
 * copy from board_ again. under_ holds the board without the tile, and each move takes from it
 * what the tile uncovers. A press sets held_, moves count only while it is set, and losing the
 * mouse capture clears it.
 */
#include "bench/win32_floor/floor_window.h"

#include <windowsx.h>

#include <tuple>

#include "game/board.h"

namespace win32_floor {

namespace {

constexpr const wchar_t* kClass = L"Win32Floor";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr UINT_PTR kTimer = 1;
constexpr UINT kTickMs = 500;

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The object's address comes from CreateWindowExW's last argument and is kept with the window.
    // Messages sent before this one find no address and go to the default handler. The object must
    // stay where it is while the window lives.
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* floor = reinterpret_cast<FloorWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return floor ? floor->handle(hwnd, message, wParam, lParam) : DefWindowProcW(hwnd, message, wParam, lParam);
}

// A top-down 32-bit DIB section of the size, selected into a memory DC of its own.
HBITMAP MakeDib(Canvas& canvas, int width, int height, int scale) {
    BITMAPINFO info{};
    // The negative height puts the top row first in memory, so row y starts at y * width, as the
    // direct pixel writes expect.
    info.bmiHeader = {sizeof(info.bmiHeader), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    canvas = {CreateCompatibleDC(nullptr), static_cast<std::uint32_t*>(bits), width, height, scale};
    return dib;
}

// Rounds to the nearest whole scale, never below 1: 96 and 120 dpi give 1, 144 gives (144 + 48) /
// 96 = 2, and 240 gives 3.
int ScaleForDpi(unsigned dpi) { return dpi < 96 + 48 ? 1 : static_cast<int>((dpi + 48) / 96); }

}  // namespace

FloorWindow::FloorWindow(int left, int top) : tile_{game::kTiles[0].homeLeft, game::kTiles[0].homeTop} {
    const unsigned dpi = GetDpiForSystem();
    const int scale = ScaleForDpi(dpi);
    const int width = game::kClientWidth * scale, height = game::kClientHeight * scale;
    boardDib_ = MakeDib(board_, width, height, scale);
    if (!boardDib_) return;
    boardWas_ = SelectObject(board_.dc, boardDib_);
    // Painted before there is a window, so the first WM_PAINT already has a whole board to copy.
    PaintBoard(board_);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClass;
    RegisterClassExW(&windowClass);
    // This is the client area, which the next call widens by the border and title bar. A left of
    // 233 at scale 2 puts the client's edge at 466, wherever the outer frame ends up.
    RECT outer{left * scale, top * scale, left * scale + width, top * scale + height};
    AdjustWindowRectExForDpi(&outer, kStyle, FALSE, 0, dpi);
    hwnd_ = CreateWindowExW(0, kClass, L"ぴよぽこ", kStyle, outer.left, outer.top, outer.right - outer.left,
                            outer.bottom - outer.top, nullptr, nullptr, windowClass.hInstance, this);
    if (!hwnd_) return;
    SetTimer(hwnd_, kTimer, kTickMs, nullptr);
    ShowWindow(hwnd_, SW_SHOWNORMAL);
}

FloorWindow::~FloorWindow() {
    // Goes first, while the DIBs still exist, because destroying the window sends messages back to
    // handle.
    if (hwnd_) DestroyWindow(hwnd_);
    for (auto [canvas, dib, was] : {std::tuple{&board_, boardDib_, boardWas_}, std::tuple{&under_, underDib_, underWas_}}) {
        // A bitmap can't be deleted while it is selected into a DC, so the old one goes back
        // first. The null tests cover a window that was never pressed and so has no under_.
        if (canvas->dc) SelectObject(canvas->dc, was), DeleteDC(canvas->dc);
        if (dib) DeleteObject(dib);
    }
}

LRESULT FloorWindow::handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: paint(); return 0;
    case WM_ERASEBKGND: return 1;  // the DIB covers all of it
    case WM_TIMER: tick(); return 0;
    case WM_LBUTTONDOWN: press(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
    case WM_MOUSEMOVE:
        if (held_) moveTile(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_LBUTTONUP:
        // Only lets go of the capture: Windows then sends WM_CAPTURECHANGED, which clears held_. A
        // drag cut short by another window taking the capture ends the same way, and the tile
        // stays where it was last drawn.
        if (held_) ReleaseCapture();
        return 0;
    case WM_CAPTURECHANGED: held_ = false; return 0;
    // Clearing hwnd_ keeps the destructor from destroying a window the user has already closed.
    case WM_DESTROY: hwnd_ = nullptr; PostQuitMessage(0); return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void FloorWindow::paint() {
    PAINTSTRUCT paint;
    // BeginPaint also marks the area as painted; without it Windows would keep sending WM_PAINT.
    HDC screen = BeginPaint(hwnd_, &paint);
    const RECT& dirty = paint.rcPaint;
    BitBlt(screen, dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top, board_.dc, dirty.left,
           dirty.top, SRCCOPY);
    EndPaint(hwnd_, &paint);
}

void FloorWindow::tick() {
    // The lines go over the tile too if it lies on them, until its next move repaints it.
    PaintLines(board_);
    RECT lines[game::kGridLines.size()];
    copyToWindow(lines, LineRects(lines, board_.scale));
}

// The copy of the board is made once, at the first press, with the tile's home square
// bare: what the tile leaves behind wherever it goes.
void FloorWindow::press(int x, int y) {
    const int s = board_.scale;
    const RECT tile = SquareAt(tile_.x, tile_.y, s);
    const POINT at{x, y};
    if (!PtInRect(&tile, at)) return;
    if (!underDib_) {
        underDib_ = MakeDib(under_, board_.width, board_.height, s);
        if (!underDib_) return;
        underWas_ = SelectObject(under_.dc, underDib_);
        BitBlt(under_.dc, 0, 0, board_.width, board_.height, board_.dc, 0, 0, SRCCOPY);
        // The tile is still at home here, since it can't move before a first press, so this square
        // is the one to clear.
        const RECT home = SquareAt(game::kTiles[0].homeLeft, game::kTiles[0].homeTop, s);
        SetDCBrushColor(under_.dc, RGB(0, 128, 0));
        FillRect(under_.dc, &home, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
    // Where in the tile it was gripped, in board pixels. At scale 2, a press at x = 57 on a tile
    // at 10 gives 57 / 2 - 10 = 18; moving to x = 81 then puts the tile at 40 - 18 = 22.
    grip_ = {x / s - tile_.x, y / s - tile_.y};
    held_ = true;
    SetCapture(hwnd_);
}

void FloorWindow::moveTile(int x, int y) {
    const int s = board_.scale;
    // Both squares are worked out before tile_ changes, as the first is the place being left.
    const RECT squares[2] = {SquareAt(tile_.x, tile_.y, s), SquareAt(x / s - grip_.x, y / s - grip_.y, s)};
    const RECT& left = squares[0];
    // Restoring must come before painting: after a short move the squares overlap, and the other
    // way round would wipe part of the new tile. The window is given both only when board_ is
    // finished.
    BitBlt(board_.dc, left.left, left.top, left.right - left.left, left.bottom - left.top, under_.dc, left.left, left.top,
           SRCCOPY);
    tile_ = {x / s - grip_.x, y / s - grip_.y};
    PaintTile(board_, tile_.x, tile_.y);
    copyToWindow(squares, 2);
}

// Straight to the window's DC: no round through WM_PAINT.
void FloorWindow::copyToWindow(const RECT* rects, int count) {
    // The rectangles serve for both sides of the copy, because the DIB and the client area share
    // one size and origin.
    HDC screen = GetDC(hwnd_);
    for (int i = 0; i < count; ++i)
        BitBlt(screen, rects[i].left, rects[i].top, rects[i].right - rects[i].left, rects[i].bottom - rects[i].top,
               board_.dc, rects[i].left, rects[i].top, SRCCOPY);
    ReleaseDC(hwnd_, screen);
}

}  // namespace win32_floor
