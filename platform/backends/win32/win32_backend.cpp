#include "platform/backends/win32/win32_backend.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdlib>

#include "platform/base/messages.h"
#include "platform/backends/win32/win32_dpi.h"
#include "platform/backends/win32/win32_instance.h"
#include "platform/backends/win32/win32_mouse.h"
#include "platform/backends/win32/win32_text.h"

namespace platform {

namespace win32 {

namespace {

constexpr const wchar_t* kWindowClass = L"PlatformWin32Window";

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* backend = reinterpret_cast<Win32Backend*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return backend ? backend->handle(hwnd, message, wParam, lParam) : DefWindowProcW(hwnd, message, wParam, lParam);
}

// The class icon is the program's own (resource 1), where the program has one; windows
// that are given a picture show that instead. Each window keeps a DC of its own
// (CS_OWNDC): a present takes it and gives it back every time, which for a DC of the
// cache costs Wine a reset of its state.
void registerClass() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS | CS_OWNDC;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kWindowClass;
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        failAndExit("Cannot register the window class");
}

void showWin32Alert(const std::string& title, const std::string& text) {
    MessageBoxW(nullptr, wide(text).c_str(), wide(title).c_str(), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace

// The manifest makes the process per-monitor aware before any code runs; asking again
// covers a program linked without it, and fails harmlessly otherwise.
Win32Backend::Win32Backend() {
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    // A program started from the Start menu has no stderr anyone reads.
    setAlertShower(showWin32Alert);
    registerClass();
}

Win32Backend::~Win32Backend() {
    // The windows go before the queue they write into.
    for (auto& [handle, window] : windows_) window.reset();
}

// The first window speaks for all of them: they share one scale. Its monitor is known
// only once it is made, so asking makes it, hidden, where it was asked to be.
Win32Window* Win32Backend::firstWindow() const {
    for (const auto& [handle, window] : windows_)
        if (window) {
            made(handle);
            return window.get();
        }
    return nullptr;
}

bool Win32Backend::claimInstance(const std::string& id) { return claimSessionInstance(id); }

// Every window of the layer has one class; the other program's main one is owned by none.
void Win32Backend::activateOtherInstance(const std::string&) { win32::activateOtherInstance(kWindowClass); }

int Win32Backend::preferredScale() const {
    const Win32Window* first = firstWindow();
    return scaleForDpi(first ? first->dpi() : primaryDpi());
}

Rect Win32Backend::screenArea() const {
    const Win32Window* first = firstWindow();
    HMONITOR monitor = first ? MonitorFromWindow(first->hwnd(), MONITOR_DEFAULTTOPRIMARY)
                             : MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!GetMonitorInfoW(monitor, &info)) return {};
    const RECT& work = info.rcWork;
    return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

int Win32Backend::createWindow(const std::string& caption, Rect client, BorderStyle style) {
    return windows_.add(std::make_unique<Win32Window>(kWindowClass, caption, client, style, this));
}

void Win32Backend::destroyWindow(int window) {
    windows_.remove(window);
    for (const auto& [handle, other] : windows_)
        if (other->owner() == window) other->forgetOwner();
}

HWND Win32Backend::made(int window) const {
    Win32Window& shown = *windows_[window];
    if (shown.hwnd()) return shown.hwnd();
    const int owner = shown.owner();
    shown.make(owner >= 0 ? windows_[owner]->hwnd() : nullptr);
    if (!shown.hwnd()) failAndExit("Cannot create a window");
    // Windows it owns may have been shown before it.
    for (const auto& [handle, other] : windows_)
        if (other && other->owner() == window && other->hwnd()) other->setOwner(window, shown.hwnd());
    return shown.hwnd();
}

void Win32Backend::setOwner(int window, int owner) {
    windows_[window]->setOwner(owner, owner >= 0 ? windows_[owner]->hwnd() : nullptr);
}

FrameInsets Win32Backend::show(int window) {
    ShowWindow(made(window), SW_SHOWNORMAL);
    return windows_[window]->frame();
}

// A window never shown has nothing on the screen to hide or raise.
void Win32Backend::hide(int window) {
    if (HWND hwnd = windows_[window]->hwnd()) ShowWindow(hwnd, SW_HIDE);
}

void Win32Backend::raise(int window) {
    if (HWND hwnd = windows_[window]->hwnd()) SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Capture goes to the window the press went down on: Windows sends the moves and the
// release there, wherever the pointer goes.
void Win32Backend::captureMouse(bool on) {
    if (on) {
        capturing_ = pressed_;
        if (capturing_) SetCapture(capturing_);
    } else if (capturing_) {
        capturing_ = nullptr;  // before ReleaseCapture, whose WM_CAPTURECHANGED is ours
        ReleaseCapture();
    }
}

// Sleeps only when nothing is waiting, and then until a message comes or the time is up.
// A wait right after a look that found nothing goes straight to sleep: the sleep ends at
// once for a message that came since, seen or not (MWMO_INPUTAVAILABLE), and a look
// fewer is a trip fewer to Wine's server for every message.
std::optional<Event> Win32Backend::waitEvent(Millis timeout) {
    const Millis end = clock_.now() + std::max<Millis>(timeout, 0);
    bool look = timeout == 0 || !foundNothing_;
    for (;;) {
        if (queue_.empty() && look) pumpMessages();
        look = true;
        if (!queue_.empty()) {
            const Event event = queue_.front();
            queue_.pop_front();
            return event;
        }
        const Millis left = end - clock_.now();
        if (timeout >= 0 && left <= 0) return std::nullopt;
        const DWORD wait = timeout < 0 ? INFINITE : static_cast<DWORD>(std::min<Millis>(left, INFINITE - 1));
        MsgWaitForMultipleObjectsEx(0, nullptr, wait, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

void Win32Backend::pumpMessages() {
    MSG message;
    while (queue_.empty()) {
        foundNothing_ = !PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
        if (foundNothing_) return;
        if (message.message == WM_QUIT) {
            push(makeWindowEvent(EventType::Quit));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

int Win32Backend::handleOf(HWND hwnd) const {
    for (const auto& [handle, window] : windows_)
        if (window && window->hwnd() == hwnd) return handle;
    return -1;
}

void Win32Backend::pushFrame(int window) {
    Win32Window& moved = *windows_[window];
    if (!IsWindowVisible(moved.hwnd()) || IsIconic(moved.hwnd())) return;
    Event event = makeWindowEvent(EventType::FrameChanged, window);
    event.client = moved.clientRect();
    event.frame = moved.frame();
    push(event);
}

LRESULT Win32Backend::handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const int window = handleOf(hwnd);
    if (window < 0) return DefWindowProcW(hwnd, message, wParam, lParam);  // still being created
    switch (message) {
    case WM_PAINT: windows_[window]->paint(); return 0;
    case WM_ERASEBKGND: return 1;  // the DIB covers all of it
    case WM_CLOSE: push(makeWindowEvent(EventType::CloseBox, window)); return 0;
    case WM_MOVE:
    case WM_SIZE: pushFrame(window); break;
    case WM_CAPTURECHANGED: onCaptureLost(reinterpret_cast<HWND>(lParam)); return 0;
    case WM_GETDPISCALEDSIZE:
        *reinterpret_cast<SIZE*>(lParam) = windows_[window]->outerSizeAt(static_cast<unsigned>(wParam));
        return TRUE;
    case WM_DPICHANGED: onDpiChanged(*windows_[window], window, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_ENDSESSION:
        if (wParam) push(makeWindowEvent(EventType::Quit));
        return 0;
    default:
        if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
            onMouse(hwnd, message, wParam, lParam);
            return 0;
        }
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Positions come relative to the window's client area, negative too while captured.
void Win32Backend::onMouse(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ClientToScreen(hwnd, &screen);
    const bool altHeld = GetKeyState(VK_MENU) < 0;
    const std::optional<Event> event = mouseEvent(message, wParam, {screen.x, screen.y}, altHeld);
    if (!event) return;
    if (event->type == EventType::MouseDown) pressed_ = hwnd;
    push(*event);
}

// Another window took the capture while a drag lasted (a message box, the task switcher,
// a window of another program). Capture we give up ourselves, or pass to the window that
// holds it already, is no news.
void Win32Backend::onCaptureLost(HWND next) {
    if (!capturing_ || next == capturing_) return;
    capturing_ = nullptr;
    push(makeWindowEvent(EventType::CaptureLost));
}

// Windows proposes where the window goes at the new density, its size the one asked for
// (WM_GETDPISCALEDSIZE): the client area as it was. The layer hears of the new scale
// before the moves this brings, so that it reads their sizes at the new scale; where the
// scale changes, it then sets every window's size, and this one keeps the place proposed.
void Win32Backend::onDpiChanged(Win32Window& window, int handle, unsigned dpi, const RECT& proposed) {
    push(makeWindowEvent(EventType::ScaleChanged, handle));
    window.moveForDpi(dpi, proposed);
}

}  // namespace win32

std::unique_ptr<Backend> makeWin32Backend() { return std::make_unique<win32::Win32Backend>(); }

}  // namespace platform
