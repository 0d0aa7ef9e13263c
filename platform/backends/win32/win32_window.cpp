#include "platform/backends/win32/win32_window.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/backends/win32/win32_dpi.h"
#include "platform/backends/win32/win32_icon.h"
#include "platform/backends/win32/win32_text.h"
#include "platform/backends/win32/win32_touch_constants.h"

namespace platform::win32 {

// Surfaces and icons are copied into DIBs as they are: bytes B, G, R, A.
static_assert(kPixelOrder == PixelOrder::Argb, "a DIB's pixels are 0xAARRGGBB words: build without PLATFORM_RGBA_PIXELS");

namespace {

// A fixed frame has no sizing border and no maximise box; both have the system menu with
// its close box and the minimise box.
DWORD styleFor(BorderStyle style) {
    return style == BorderStyle::Sizeable ? WS_OVERLAPPEDWINDOW : WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
}

constexpr DWORD kExStyle = 0;

// The outer rectangle that puts the client area at `client`.
RECT outerFor(Rect client, DWORD style, unsigned dpi) {
    RECT rect{client.x, client.y, client.right(), client.bottom()};
    AdjustWindowRectExForDpi(&rect, style, FALSE, kExStyle, dpi);
    return rect;
}

}  // namespace

// Nothing is asked of Windows yet: under Wine every setting made to a real window is a
// trip to the server, and a window never shown costs nothing.
Win32Window::Win32Window(const wchar_t* windowClass, std::string caption, Rect client, BorderStyle style,
                         void* createParam)
    : windowClass_(windowClass), createParam_(createParam), caption_(std::move(caption)), client_(client), style_(style) {
    dpi_ = primaryDpi();
}

void Win32Window::make(HWND owner) {
    const RECT outer = outerFor(client_, styleFor(style_), dpi_);
    hwnd_ = CreateWindowExW(kExStyle, windowClass_, wide(caption_).c_str(), styleFor(style_), outer.left, outer.top,
                            outer.right - outer.left, outer.bottom - outer.top, owner, nullptr,
                            GetModuleHandleW(nullptr), createParam_);
    if (!hwnd_) return;
    // The pen service reads this before the window is first asked (its first contact).
    SetPropW(hwnd_, kTabletPenServiceProperty, reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(kGesturesTurnedOff)));
    dpi_ = windowDpi(hwnd_);
    // The first guess used the system's density and its frame; the window's own may differ.
    setClientRect(client_);
    applyIcon();
}

Win32Window::~Win32Window() {
    if (hwnd_) {
        RemovePropW(hwnd_, kTabletPenServiceProperty);
        DestroyWindow(hwnd_);
    }
    dropDib();
    dropIcons();
}

void Win32Window::setCaption(const std::string& utf8) {
    caption_ = utf8;
    if (hwnd_) SetWindowTextW(hwnd_, wide(utf8).c_str());
}

// The frame is measured rather than computed: it is then exact whatever the window
// system draws around the client area. A window already there is left alone: a move to
// where it is changes nothing but still costs Wine's server and window manager a round.
void Win32Window::setClientRect(Rect client) {
    client_ = client;
    if (!hwnd_) return;
    const FrameInsets frame = this->frame();
    const RECT outer{client.x - frame.left, client.y - frame.top, client.right() + frame.right,
                     client.bottom() + frame.bottom};
    RECT now;
    if (GetWindowRect(hwnd_, &now) && EqualRect(&now, &outer)) return;
    SetWindowPos(hwnd_, nullptr, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// Asked before the move, so that Windows proposes the size the window is to have there
// and the layer need not size it again once the move is over.
SIZE Win32Window::outerSizeAt(unsigned dpi, int scale, int newScale) {
    const Rect client = clientRect();
    const Rect scaled{0, 0, client.width * newScale / scale, client.height * newScale / scale};
    const RECT outer = outerFor(scaled, styleFor(style_), dpi);
    const SIZE size{outer.right - outer.left, outer.bottom - outer.top};
    promised_ = SizePromised{dpi, size, {scaled.width, scaled.height}};
    return size;
}

// A window system that draws another frame than the density's (Wine draws the one of its
// own) leaves the client off by the difference: it is put right here, while the window
// lies where Windows put it, rather than by the layer once the move is over.
void Win32Window::moveForDpi(unsigned dpi, const RECT& proposed) {
    dpi_ = dpi;
    const SIZE outer{proposed.right - proposed.left, proposed.bottom - proposed.top};
    SetWindowPos(hwnd_, nullptr, proposed.left, proposed.top, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    const std::optional<SizePromised> promised = std::exchange(promised_, std::nullopt);
    if (promised && promised->dpi == dpi && promised->outer.cx == outer.cx && promised->outer.cy == outer.cy) {
        const Rect client = clientRect();
        if (client.width != promised->client.cx || client.height != promised->client.cy)
            setClientRect({client.x, client.y, promised->client.cx, promised->client.cy});
    }
    if (showsProgramIcon_) applyIcon();  // at the new density's sizes
}

// The client area keeps its place and size; only the frame around it changes.
void Win32Window::setBorderStyle(BorderStyle style) {
    if (style == style_) return;
    if (!hwnd_) {
        style_ = style;
        return;
    }
    const Rect client = clientRect();
    style_ = style;
    SetWindowLongPtrW(hwnd_, GWL_STYLE, static_cast<LONG_PTR>(styleFor(style) | (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_VISIBLE)));
    SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    setClientRect(client);
}

void Win32Window::setIcon(const Image& icon) {
    iconImage_ = icon;
    if (hwnd_) applyIcon();
}

// The program's own icon comes from its resource, a picture drawn for each size at the
// sizes of the window's density; any other is one picture for both, which Windows
// shrinks or enlarges for the title bar and the task bar.
void Win32Window::applyIcon() {
    if (!iconImage_.empty()) {
        showsProgramIcon_ = isProgramIcon(iconImage_);
        dropIcons();
        icon_ = showsProgramIcon_ ? nullptr : makeIcon(iconImage_);
        iconImage_ = Image();
    } else if (!showsProgramIcon_) {
        return;
    }
    if (showsProgramIcon_) {
        dropIcons();
        icon_ = programIcon(GetSystemMetricsForDpi(SM_CXICON, dpi_));
        smallIcon_ = programIcon(GetSystemMetricsForDpi(SM_CXSMICON, dpi_));
    }
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_ ? smallIcon_ : icon_));
}

// An owned window stays above its owner and leaves the task bar to it.
void Win32Window::setOwner(int owner, HWND ownerHwnd) {
    owner_ = owner;
    if (hwnd_) SetWindowLongPtrW(hwnd_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(ownerHwnd));
}

Rect Win32Window::clientRect() const {
    RECT client;
    GetClientRect(hwnd_, &client);
    POINT origin{0, 0};
    ClientToScreen(hwnd_, &origin);
    return {origin.x, origin.y, client.right, client.bottom};
}

FrameInsets Win32Window::frame() const {
    RECT outer;
    GetWindowRect(hwnd_, &outer);
    const Rect client = clientRect();
    return {client.x - outer.left, client.y - outer.top, outer.right - client.right(), outer.bottom - client.bottom()};
}

void Win32Window::makeDib(int width, int height) {
    dropDib();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down, row by row as the surface is
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dib_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dib_) return;
    memory_ = CreateCompatibleDC(nullptr);
    previous_ = SelectObject(memory_, dib_);
    bits_ = static_cast<Pixel*>(bits);
    width_ = width;
    height_ = height;
}

void Win32Window::dropDib() {
    if (memory_) {
        SelectObject(memory_, previous_);
        DeleteDC(memory_);
    }
    if (dib_) DeleteObject(dib_);
    memory_ = nullptr;
    dib_ = nullptr;
    bits_ = nullptr;
    width_ = height_ = 0;
}

void Win32Window::dropIcons() {
    for (HICON* icon : {&icon_, &smallIcon_}) {
        if (*icon) DestroyIcon(*icon);
        *icon = nullptr;
    }
}

// The surface's pixels are already a DIB's: blue, green, red, then a byte GDI ignores.
// Each rectangle goes straight to the window's DC, as many pixels as asked for: a round
// through WM_PAINT would cost Wine's server several trips a present, and blit the box
// around them all.
void Win32Window::present(const Image& surface, std::span<const Rect> rects) {
    if (!hwnd_) return;
    if (surface.width() != width_ || surface.height() != height_) makeDib(surface.width(), surface.height());
    if (!bits_) return;
    GdiFlush();  // GDI may still be reading the DIB
    HDC screen = GetDC(hwnd_);
    const Rect bounds{0, 0, width_, height_};
    for (const Rect& rect : rects) {
        const Rect area = intersection(rect, bounds);
        if (area.empty()) continue;
        for (int y = area.y; y < area.bottom(); ++y)
            std::memcpy(bits_ + static_cast<std::size_t>(y) * width_ + area.x, surface.data() + static_cast<std::size_t>(y) * surface.width() + area.x,
                        static_cast<std::size_t>(area.width) * sizeof(Pixel));
        BitBlt(screen, area.x, area.y, area.width, area.height, memory_, area.x, area.y, SRCCOPY);
    }
    ReleaseDC(hwnd_, screen);
}

// What the window system uncovered, or never had: what the DIB holds, where it is needed.
void Win32Window::paint() {
    PAINTSTRUCT paint;
    HDC screen = BeginPaint(hwnd_, &paint);
    const RECT& dirty = paint.rcPaint;
    if (memory_)
        BitBlt(screen, dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top, memory_, dirty.left,
               dirty.top, SRCCOPY);
    EndPaint(hwnd_, &paint);
}

}  // namespace platform::win32
