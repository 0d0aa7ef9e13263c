#include "platform/backends/win32/win32_icon.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform::win32 {

// A 32-bit colour bitmap carries its own alpha; the mask is then only there because
// CreateIconIndirect asks for one.
HICON makeIcon(const Image& image) {
    if (image.empty()) return nullptr;
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof(header);
    header.bV5Width = image.width();
    header.bV5Height = -image.height();
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP colour = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (!colour) return nullptr;
    std::memcpy(bits, image.data(), static_cast<std::size_t>(image.width()) * image.height() * sizeof(Pixel));
    const std::vector<BYTE> zeros(static_cast<std::size_t>((image.width() + 15) / 16 * 2) * image.height());
    HBITMAP mask = CreateBitmap(image.width(), image.height(), 1, 1, zeros.data());
    ICONINFO info{TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(colour);
    return icon;
}

namespace {

// The colour bitmap's pixels, top row first, 0xAARRGGBB as an Image holds them.
std::vector<Pixel> pixelsOf(HICON icon, int width, int height) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) return {};
    BITMAPINFO header{};
    header.bmiHeader.biSize = sizeof(header.bmiHeader);
    header.bmiHeader.biWidth = width;
    header.bmiHeader.biHeight = -height;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 32;
    header.bmiHeader.biCompression = BI_RGB;
    std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height);
    HDC screen = GetDC(nullptr);
    const int rows = info.hbmColor ? GetDIBits(screen, info.hbmColor, 0, height, pixels.data(), &header, DIB_RGB_COLORS) : 0;
    ReleaseDC(nullptr, screen);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    if (rows != height) pixels.clear();
    return pixels;
}

// By colour alone: a picture of few colours is packed with a palette and a mask, and
// reads back with no alpha, its transparent pixels black as the picture's are.
bool sameColour(Pixel a, Pixel b) { return ((a ^ b) & 0x00FFFFFF) == 0; }

}  // namespace

bool isProgramIcon(const Image& image) {
    if (image.empty()) return false;
    HICON icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, image.width(),
                                               image.height(), LR_DEFAULTCOLOR));
    if (!icon) return false;
    const std::vector<Pixel> pixels = pixelsOf(icon, image.width(), image.height());
    DestroyIcon(icon);
    return !pixels.empty() && std::equal(pixels.begin(), pixels.end(), image.data(), sameColour);
}

// The sizes the program's icon is drawn at: those Windows asks for from 100 % to 200 %.
// At one of them the resource's own picture is taken as it is, without loading comctl32
// (a library the program otherwise never needs, which costs its start-up and memory).
constexpr int kDrawnSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};

// MinGW's import library for comctl32 lacks LoadIconWithScaleDown; every Windows since
// Vista has it. Where it is missing, Windows scales the nearest picture either way.
HICON programIcon(int size) {
    HINSTANCE program = GetModuleHandleW(nullptr);
    if (std::find(std::begin(kDrawnSizes), std::end(kDrawnSizes), size) != std::end(kDrawnSizes))
        return static_cast<HICON>(LoadImageW(program, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    using LoadScaledDown = HRESULT(WINAPI*)(HINSTANCE, PCWSTR, int, int, HICON*);
    static const auto loadScaledDown = [] {
        HMODULE comctl = LoadLibraryW(L"comctl32.dll");
        return comctl ? reinterpret_cast<LoadScaledDown>(
                            reinterpret_cast<void*>(GetProcAddress(comctl, "LoadIconWithScaleDown")))
                      : nullptr;
    }();
    HICON icon = nullptr;
    if (loadScaledDown && SUCCEEDED(loadScaledDown(program, MAKEINTRESOURCEW(1), size, size, &icon))) return icon;
    return static_cast<HICON>(LoadImageW(program, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

}  // namespace platform::win32
