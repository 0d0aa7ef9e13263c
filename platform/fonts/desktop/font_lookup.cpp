#include "platform/fonts/desktop/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

#include "platform/gfx/font_text.h"

namespace platform {

namespace {

struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct CharSetDeleter {
    void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
using CharSetPtr = std::unique_ptr<FcCharSet, CharSetDeleter>;

// The system's rules and fontconfig's caches, loaded at the first lookup; null if
// fontconfig failed. Destroyed at exit: fontconfig links charsets by offsets, not
// pointers, so a leak checker would take the parts still held as lost.
FcConfig* systemConfig() {
    static const ConfigPtr config(FcInitLoadConfigAndFonts());
    return config.get();
}

CharSetPtr charSetOf(std::string_view text) {
    CharSetPtr charset(FcCharSetCreate());
    for (char32_t cp : decodeUtf8(text)) FcCharSetAddChar(charset.get(), cp);
    return charset;
}

// Fontconfig ranks charset coverage above the family name, so in a Covering search the
// family wins only among the faces that cover the whole text.
PatternPtr queryPattern(FcConfig* config, const FaceRequest& request, std::string_view text) {
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT,
                        request.weight == FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    if (request.search == FaceSearch::Covering) FcPatternAddCharSet(pattern.get(), FC_CHARSET, charSetOf(text).get());
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

int weightOf(const FcPattern* pattern) {
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(pattern, FC_WEIGHT, 0, &weight);
    return weight;
}

bool boolOf(const FcPattern* pattern, const char* object) {
    FcBool value = FcFalse;
    FcPatternGetBool(pattern, object, 0, &value);
    return value;
}

// The system's synthetic-bold rule, where present, marks the match for emboldening
// and reports the asked weight as the face's. Without that rule the face keeps its
// own weight, so compare it with what was asked.
bool needsEmboldening(const FcPattern* query, const FcPattern* match) {
    if (boolOf(match, FC_EMBOLDEN)) return true;
    return weightOf(query) >= FC_WEIGHT_BOLD && weightOf(match) < FC_WEIGHT_DEMIBOLD;
}

std::string stringOf(const FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(value);
}

std::string withoutBlanks(std::string_view name) {
    std::string out;
    for (char c : name)
        if (c != ' ') out += c;
    return out;
}

// By any of the face's names (IPAGothic is also "IPAゴシック"), compared as fontconfig
// compares families, blanks and case aside: a system rule that puts another family in
// its place does not count.
bool isOfFamily(const FcPattern* match, const std::string& family) {
    const std::string wanted = withoutBlanks(family);
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        const std::string given = withoutBlanks(reinterpret_cast<const char*>(name));
        if (FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(given.c_str()),
                               reinterpret_cast<const FcChar8*>(wanted.c_str())) == 0)
            return true;
    }
    return false;
}

}  // namespace

std::optional<FaceChoice> findFace(const FaceRequest& request, std::string_view text) {
    FcConfig* config = systemConfig();
    if (!config) return std::nullopt;
    const PatternPtr query = queryPattern(config, request, text);
    FcResult result = FcResultNoMatch;
    const PatternPtr match(FcFontMatch(config, query.get(), &result));
    if (!match) return std::nullopt;
    if (request.search == FaceSearch::Named && !isOfFamily(match.get(), request.family)) return std::nullopt;

    FaceChoice choice;
    choice.file = stringOf(match.get(), FC_FILE);
    if (choice.file.empty()) return std::nullopt;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &choice.index);
    choice.family = stringOf(match.get(), FC_FAMILY);
    choice.syntheticBold = needsEmboldening(query.get(), match.get());
    return choice;
}

}  // namespace platform
