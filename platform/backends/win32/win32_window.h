// One top-level window: its settings, its HWND once it is first shown, and the DIB section
// the layer's surface is copied into. A present goes from the DIB straight to the window;
// WM_PAINT puts back from it what the window system uncovered.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string>

#include "platform/base/frame.h"
#include "platform/base/geometry.h"
#include "platform/gfx/image.h"

namespace platform::win32 {

class Win32Window {
public:
    // A window of the class, its client area at `client` on the screen, with no HWND yet.
    Win32Window(const wchar_t* windowClass, std::string caption, Rect client, BorderStyle style, void* createParam);
    ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Null until made.
    HWND hwnd() const { return hwnd_; }
    unsigned dpi() const { return dpi_; }
    // Makes the HWND, hidden, with every setting made so far; null if Windows cannot.
    void make(HWND owner);

    void setCaption(const std::string& utf8);
    void setClientRect(Rect client);
    // The outer size at another density of the client area, its size now at `scale` made
    // one at `newScale`: a promise that moveForDpi keeps.
    SIZE outerSizeAt(unsigned dpi, int scale, int newScale);
    // Puts the window where Windows asks it to go at a new density, at the client size
    // promised if Windows asks for the outer size promised.
    void moveForDpi(unsigned dpi, const RECT& proposed);
    void setBorderStyle(BorderStyle style);
    void setIcon(const Image& icon);
    // `owner` is the backend's handle of the owner (-1: none); `ownerHwnd` its HWND, if made.
    void setOwner(int owner, HWND ownerHwnd);
    int owner() const { return owner_; }
    // The owner's handle names nothing now; Windows has dealt with the HWND, if any.
    void forgetOwner() { owner_ = -1; }

    // The client area on the screen, and the frame around it.
    Rect clientRect() const;
    FrameInsets frame() const;

    // Copies the rectangles of the surface into the DIB and from there to the window.
    void present(const Image& surface, std::span<const Rect> rects);
    // WM_PAINT: what the DIB holds, where the window needs it.
    void paint();

private:
    void makeDib(int width, int height);
    void dropDib();
    void dropIcons();
    void applyIcon();

    const wchar_t* windowClass_;
    void* createParam_;
    std::string caption_;
    Rect client_;  // as asked, until the window is made
    BorderStyle style_;
    Image iconImage_;  // as given, until the window is made
    int owner_ = -1;
    HWND hwnd_ = nullptr;
    unsigned dpi_ = 96;
    HDC memory_ = nullptr;
    HBITMAP dib_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    Pixel* bits_ = nullptr;
    int width_ = 0, height_ = 0;
    HICON icon_ = nullptr;       // the task bar's, and the title bar's too unless
    HICON smallIcon_ = nullptr;  // there is one drawn for its size
    bool showsProgramIcon_ = false;
    struct SizePromised {
        unsigned dpi;
        SIZE outer, client;
    };
    std::optional<SizePromised> promised_;  // the last WM_GETDPISCALEDSIZE's answer
};

}  // namespace platform::win32
