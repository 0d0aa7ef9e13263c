#include "ui/fonts.h"

namespace ui::fonts {

void InstallAliases() {
    using platform::FontWeight;
    // Faces from the Debian packages tools/deps.sh installs. "W9" and "-H" name the
    // heaviest weights, so their substitutes are drawn bold.
    platform::setFontAliases({
        {kPGothic, "IPAPGothic", FontWeight::Regular},
        {kGothic, "IPAGothic", FontWeight::Regular},
        {kRounded, "MotoyaLMaru", FontWeight::Bold},
        {kHeavyGothic, "IPAGothic", FontWeight::Bold},
    });
}

}  // namespace ui::fonts
