// The windows' icons under Wine: a window given the program's own icon (the red apple the
// resource is drawn from) shows the resource's pictures, one drawn for each size the
// window's density asks for, rather than the one picture shrunk or enlarged.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "pictures/pictures.h"
#include "platform/backends/win32/win32_backend.h"

namespace platform::win32 {
namespace {

Image ImageOf(const pictures::Bitmap& bitmap) {
    Image image(bitmap.width, bitmap.height);
    std::memcpy(image.data(), bitmap.pixels.data(), bitmap.pixels.size() * sizeof(Pixel));
    return image;
}

// The icon's width and its colour pixels, top row first.
struct IconPicture {
    int width = 0;
    std::vector<std::uint32_t> pixels;
};

IconPicture PictureOf(HICON icon) {
    IconPicture picture;
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info)) return picture;
    BITMAP bitmap{};
    GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap);
    picture.width = bitmap.bmWidth;
    BITMAPINFO header{};
    header.bmiHeader.biSize = sizeof(header.bmiHeader);
    header.bmiHeader.biWidth = bitmap.bmWidth;
    header.bmiHeader.biHeight = -bitmap.bmHeight;  // top row first
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 32;
    header.bmiHeader.biCompression = BI_RGB;
    picture.pixels.resize(static_cast<std::size_t>(bitmap.bmWidth) * bitmap.bmHeight);
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, info.hbmColor, 0, bitmap.bmHeight, picture.pixels.data(), &header, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return picture;
}

IconPicture ShownIcon(HWND hwnd, WPARAM which) {
    return PictureOf(reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, which, 0)));
}

// The resource's own picture of that width, as the build drew it.
IconPicture ResourcePicture(int width) {
    HICON icon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, width, width, LR_DEFAULTCOLOR));
    IconPicture picture = PictureOf(icon);
    DestroyIcon(icon);
    return picture;
}

class WindowIcon : public ::testing::Test {
protected:
    WindowIcon() { window = backend.createWindow("ぴよぽこ", {120, 90, 200, 100}, BorderStyle::Single); }

    HWND shown() {
        backend.show(window);
        while (backend.waitEvent(0)) {
        }
        return backend.hwndOf(window);
    }

    Win32Backend backend;
    int window = -1;
};

TEST_F(WindowIcon, TheProgramsOwnIconShowsTheResourcesPictureForEachSize) {
    backend.setIcon(window, ImageOf(pictures::RedApple()));
    HWND hwnd = shown();
    const int big = GetSystemMetricsForDpi(SM_CXICON, 96), small = GetSystemMetricsForDpi(SM_CXSMICON, 96);
    ASSERT_EQ(small, 16);
    EXPECT_EQ(ShownIcon(hwnd, ICON_BIG).width, big);
    const IconPicture title = ShownIcon(hwnd, ICON_SMALL);
    EXPECT_EQ(title.width, small);
    EXPECT_EQ(title.pixels, ResourcePicture(small).pixels);  // drawn at 16, not the 32 shrunk

    // On a monitor of twice the density: the sizes there.
    RECT proposed{100, 80, 600, 380};
    SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&proposed));
    EXPECT_EQ(ShownIcon(hwnd, ICON_BIG).width, GetSystemMetricsForDpi(SM_CXICON, 192));
    EXPECT_EQ(ShownIcon(hwnd, ICON_SMALL).width, GetSystemMetricsForDpi(SM_CXSMICON, 192));
    EXPECT_EQ(ShownIcon(hwnd, ICON_SMALL).pixels, ResourcePicture(GetSystemMetricsForDpi(SM_CXSMICON, 192)).pixels);
}

// Another picture (the green apple of a feedback window) is the window's as given.
TEST_F(WindowIcon, AnyOtherPictureIsShownAsGiven) {
    HWND hwnd = shown();
    backend.setIcon(window, ImageOf(pictures::GreenApple()));
    const IconPicture title = ShownIcon(hwnd, ICON_SMALL);
    ASSERT_EQ(title.width, pictures::GreenApple().width);
    EXPECT_EQ(title.pixels, pictures::GreenApple().pixels);
    EXPECT_EQ(ShownIcon(hwnd, ICON_BIG).pixels, pictures::GreenApple().pixels);
}

}  // namespace
}  // namespace platform::win32
