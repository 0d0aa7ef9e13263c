// Which face answers a font request, whatever engine opens the faces: the rule
// Font::open states (font.h). The layer keeps one for the run over the linked engine
// (font.cpp); tests make their own over an engine of their own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/gfx/font.h"
#include "platform/gfx/font_engine.h"

namespace platform {

class FontResolver {
public:
    using OpenFace = std::function<std::shared_ptr<const Font>(const FaceRequest&, std::string_view text)>;
    using Warn = std::function<void(std::string_view message)>;

    explicit FontResolver(OpenFace openFace, Warn warn);

    // As setFontAliases and Font::open (font.h).
    void setAliases(std::vector<FontAlias> aliases);
    std::shared_ptr<const Font> open(const FontRequest& request, std::string_view text);

private:
    using Asked = std::tuple<std::string, int, FontWeight, std::string>;  // family, height, weight, text
    using Opened = std::tuple<std::string, int, FontWeight, FaceSearch, std::string>;  // text: Covering only

    std::shared_ptr<const Font> resolve(const std::string& family, int pixelHeight, FontWeight weight,
                                        std::string_view text);
    std::shared_ptr<const Font> face(const FaceRequest& request, std::string_view text);
    const FontAlias* aliasFor(const std::string& family) const;
    void warnOnce(const std::string& family, std::string_view text);

    OpenFace openFace_;
    Warn warn_;
    std::vector<FontAlias> aliases_;
    // What each request was answered with, the blank font included; dropped when the
    // aliases change. The windows open the same few fonts again and again.
    std::map<Asked, std::shared_ptr<const Font>> answers_;
    // What the engine opened, or null where it had none; kept for the run, aliases or not.
    std::map<Opened, std::shared_ptr<const Font>> faces_;
    bool warned_ = false;
};

}  // namespace platform
