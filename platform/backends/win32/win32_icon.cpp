#include "platform/backends/win32/win32_icon.h"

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

}  // namespace platform::win32
