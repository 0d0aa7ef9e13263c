#include "platform/fonts/desktop/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <memory>

#include "platform/gfx/font_text.h"
#include "platform/base/messages.h"

namespace platform {

namespace {

// Family names go into the rules as text, escaped, so that a name can never change them.
std::string xmlText(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Rules kept in memory: the program ships no config file. "same" binding keeps the
// substitute as strong as the asked name, ahead of the generic families the
// system rules append.
std::string aliasRulesXml(const std::vector<FontAlias>& aliases) {
    std::string xml = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
    for (const FontAlias& alias : aliases) {
        const std::string asked = xmlText(alias.asked);
        xml += "<alias binding=\"same\"><family>" + asked + "</family><prefer><family>" +
               xmlText(alias.substitute) + "</family></prefer></alias>\n";
        if (alias.weight == FontWeight::Bold) {
            xml += "<match target=\"pattern\"><test name=\"family\"><string>" + asked +
                   "</string></test><edit name=\"weight\" mode=\"assign\"><const>bold</const>"
                   "</edit></match>\n";
        }
    }
    return xml + "</fontconfig>\n";
}

struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;

// From fontconfig's caches, with the alias rules on top of the system's. Without them
// every label silently changes face, so a refusal is told, once for each alias table.
ConfigPtr loadConfig(const std::vector<FontAlias>& aliases) {
    ConfigPtr config(FcInitLoadConfigAndFonts());
    if (!config) return nullptr;
    const std::string xml = aliasRulesXml(aliases);
    const auto* rules = reinterpret_cast<const FcChar8*>(xml.c_str());
    if (!FcConfigParseAndLoadFromMemory(config.get(), rules, FcTrue)) {
        printMessage("fontconfig could not read the font aliases; "
                     "text may be drawn in other faces than the windows ask for");
    }
    return config;
}

// The aliases and the configuration built from them, loaded at the first lookup and
// again after the aliases change. Destroyed at exit: fontconfig links charsets by
// offsets, not pointers, so a leak checker would take the parts still held as lost.
struct ProgramConfig {
    std::vector<FontAlias> aliases;
    ConfigPtr config;
    bool loaded = false;  // config is current; it may still be null if fontconfig failed
};

ProgramConfig& programConfig() {
    static ProgramConfig state;
    return state;
}

FcConfig* currentConfig() {
    ProgramConfig& state = programConfig();
    if (!state.loaded) {
        state.config = loadConfig(state.aliases);
        state.loaded = true;
    }
    return state.config.get();
}

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct CharSetDeleter {
    void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
using CharSetPtr = std::unique_ptr<FcCharSet, CharSetDeleter>;

CharSetPtr charSetOf(std::string_view text) {
    CharSetPtr charset(FcCharSetCreate());
    for (char32_t cp : decodeUtf8(text)) FcCharSetAddChar(charset.get(), cp);
    return charset;
}

// Fontconfig ranks charset coverage above the family name, so the named family
// wins only among the faces that cover the whole text.
PatternPtr queryPattern(FcConfig* config, const std::string& family, FontWeight weight,
                        std::string_view text) {
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight == FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, charSetOf(text).get());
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
// own weight, so compare it with what was asked, after the alias rules raised it.
bool needsEmboldening(const FcPattern* query, const FcPattern* match) {
    if (boolOf(match, FC_EMBOLDEN)) return true;
    return weightOf(query) >= FC_WEIGHT_BOLD && weightOf(match) < FC_WEIGHT_DEMIBOLD;
}

std::string stringOf(const FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(value);
}

}  // namespace

bool useAliases(std::vector<FontAlias> aliases) {
    ProgramConfig& state = programConfig();
    if (aliases == state.aliases) return false;
    state.aliases = std::move(aliases);
    state.config.reset();
    state.loaded = false;
    return true;
}

std::optional<FaceChoice> findFace(const std::string& family, FontWeight weight, std::string_view text) {
    FcConfig* config = currentConfig();
    if (!config) return std::nullopt;
    const PatternPtr query = queryPattern(config, family, weight, text);
    FcResult result = FcResultNoMatch;
    const PatternPtr match(FcFontMatch(config, query.get(), &result));
    if (!match) return std::nullopt;

    FaceChoice choice;
    choice.file = stringOf(match.get(), FC_FILE);
    if (choice.file.empty()) return std::nullopt;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &choice.index);
    choice.family = stringOf(match.get(), FC_FAMILY);
    choice.syntheticBold = needsEmboldening(query.get(), match.get());
    return choice;
}

}  // namespace platform
