// Fonts on Windows, drawn by GDI as native text at the pixel height asked for. A name is
// taken by the face the program carries for it (carried_faces.h), the same face the page
// draws with, or failing that by the installed family of that name (a Japanese Windows
// has the MS faces the windows ask for). Windows' own stand-in for a missing family is
// never taken: GDI quietly replaces it with another.
#include <windows.h>

#include "platform/fonts/win32/carried_faces.h"
#include "platform/fonts/win32/gdi_face.h"
#include "platform/gfx/font_engine.h"
#include "platform/gfx/font_text.h"

namespace platform {

namespace {

std::wstring toWide(std::string_view utf8) { return encodeUtf16<wchar_t>(utf8); }

std::string toUtf8(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    std::string out(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, out.data(), static_cast<int>(out.size()), nullptr, nullptr);
    return out;
}

class GdiFont final : public Font {
public:
    explicit GdiFont(std::unique_ptr<win32::GdiFace> face) : face_(std::move(face)) {}

    Image render(std::string_view utf8, Color color) const override { return face_->render(toWide(utf8), color); }
    int lineHeight() const override { return face_->lineHeight(); }
    int ascent() const override { return face_->ascent(); }
    std::string chosenFamily() const override { return toUtf8(face_->chosenFamily()); }
    bool hasGlyphsFor(std::string_view utf8) const override { return face_->covers(toWide(utf8)); }

private:
    std::unique_ptr<win32::GdiFace> face_;
};

// A carried face is registered for the process, so not listed: GDI must be seen to take it.
std::unique_ptr<win32::GdiFace> carried(const win32::CarriedFace& face, const FaceRequest& request) {
    auto opened = std::make_unique<win32::GdiFace>(face.family, request.pixelHeight, request.weight);
    return opened->chosenFamily() == face.family ? std::move(opened) : nullptr;
}

std::unique_ptr<win32::GdiFace> named(const FaceRequest& request) {
    for (const win32::CarriedFace& face : win32::carriedFaces())
        if (face.substitute == request.family)
            if (auto opened = carried(face, request)) return opened;
    const std::wstring family = toWide(request.family);
    if (!win32::isInstalled(family)) return nullptr;
    return std::make_unique<win32::GdiFace>(family, request.pixelHeight, request.weight);
}

// Windows links no other face in for a missing character here, so the carried faces
// are all there is.
std::unique_ptr<win32::GdiFace> covering(const FaceRequest& request, std::string_view text) {
    const std::wstring wide = toWide(text);
    for (const win32::CarriedFace& face : win32::carriedFaces())
        if (auto opened = carried(face, request); opened && opened->covers(wide)) return opened;
    return nullptr;
}

}  // namespace

std::shared_ptr<const Font> openFace(const FaceRequest& request, std::string_view text) {
    win32::registerCarriedFaces();
    auto face = request.search == FaceSearch::Named ? named(request) : covering(request, text);
    return face ? std::make_shared<GdiFont>(std::move(face)) : nullptr;
}

}  // namespace platform
