/*
 * Draws text through GDI by selecting one font into a memory DC for the object's lifetime, so that
 * the metrics, coverage checks and drawing all read the same face. Rendering measures the ink,
 * draws white on black into a temporary bitmap, then turns brightness into alpha in an Image. The
 * installed-family check stands apart and enumerates fonts on the screen DC.
 */
#include "platform/fonts/win32/gdi_face.h"

#include <algorithm>
#include <vector>

namespace platform::win32 {

// GDI draws into 32-bit DIBs as bytes B, G, R, A: 0xAARRGGBB words.
static_assert(kPixelOrder == PixelOrder::Argb, "GDI's pixels are 0xAARRGGBB words: build without PLATFORM_RGBA_PIXELS");

GdiFace::GdiFace(const std::wstring& family, int pixelHeight, FontWeight weight) {
    LOGFONTW request{};
    request.lfHeight = -pixelHeight;  // negative: the character (em) height, not the cell's
    request.lfWeight = weight == FontWeight::Bold ? FW_BOLD : FW_NORMAL;
    request.lfCharSet = DEFAULT_CHARSET;
    request.lfOutPrecision = OUT_TT_PRECIS;
    // Grey levels, never ClearType's coloured fringes: the coverage becomes alpha.
    request.lfQuality = ANTIALIASED_QUALITY;
    // copy() writes no terminator: the zeroed structure supplies it, and a longer name is cut to
    // LF_FACESIZE - 1 characters.
    family.copy(request.lfFaceName, LF_FACESIZE - 1);
    dc_ = CreateCompatibleDC(nullptr);
    font_ = CreateFontIndirectW(&request);
    previous_ = SelectObject(dc_, font_);
    GetTextMetricsW(dc_, &metrics_);
}

GdiFace::~GdiFace() {
    // GDI objects must not be deleted while selected, so the earlier font goes back in first.
    SelectObject(dc_, previous_);
    DeleteObject(font_);
    DeleteDC(dc_);
}

bool GdiFace::covers(const std::wstring& text) const {
    if (text.empty()) return true;
    std::vector<WORD> glyphs(text.size());
    // The flag makes GDI report a missing character as 0xFFFF rather than as the font's default
    // glyph.
    if (GetGlyphIndicesW(dc_, text.c_str(), static_cast<int>(text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS) ==
        GDI_ERROR)
        return false;
    return std::none_of(glyphs.begin(), glyphs.end(), [](WORD glyph) { return glyph == 0xFFFF; });
}

std::wstring GdiFace::chosenFamily() const {
    wchar_t name[LF_FACESIZE] = {};
    GetTextFaceW(dc_, LF_FACESIZE, name);
    return name;
}

// The advance, plus whatever the last glyph reaches beyond it (an italic or bold stroke).
int GdiFace::inkWidth(const std::wstring& text) const {
    SIZE size{};
    GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    ABC last{};
    // text.back() needs a non-empty text, which render() ensures. A negative abcC is ink past the
    // advance: -2 adds 2 pixels.
    const int overhang = GetCharABCWidthsW(dc_, text.back(), text.back(), &last) ? std::max(0, -last.abcC) : 0;
    return size.cx + overhang + metrics_.tmOverhang;
}

Image GdiFace::render(const std::wstring& text, Color color) const {
    if (text.empty()) return Image(0, lineHeight());
    const int width = inkWidth(text), height = lineHeight();
    if (width <= 0 || height <= 0) return Image(0, height);
    BITMAPINFO info{};
    // The negative height stores rows top-down, as Image does, and 32-bit rows have no padding, so
    // one index serves both.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dib) return Image(0, height);
    HGDIOBJ before = SelectObject(dc_, dib);
    const RECT all{0, 0, width, height};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, RGB(255, 255, 255));
    TextOutW(dc_, 0, 0, text.c_str(), static_cast<int>(text.size()));
    // GDI may batch drawing calls; the flush completes them before the bits are read directly.
    GdiFlush();
    Image image(width, height);
    const auto* drawn = static_cast<const std::uint32_t*>(bits);
    // Grey smoothing leaves the three channels equal, so green alone gives the coverage:
    // 0x00808080 becomes alpha 0x80.
    for (int i = 0; i < width * height; ++i) image.data()[i] = color.pixel(static_cast<std::uint8_t>(drawn[i] >> 8));
    SelectObject(dc_, before);
    DeleteObject(dib);
    return image;
}

namespace {

int CALLBACK markFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    // Zero ends the enumeration: one match is enough.
    return 0;
}

}  // namespace

bool isInstalled(const std::wstring& family) {
    LOGFONTW request{};
    request.lfCharSet = DEFAULT_CHARSET;
    family.copy(request.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(dc, &request, markFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    return found;
}

}  // namespace platform::win32
