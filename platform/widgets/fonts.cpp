#include "platform/widgets/fonts.h"

#include <QFont>
#include <array>
#include <cstdlib>
#include <string_view>

#include "platform/widgets/native_window.h"

namespace {

struct Substitution {
    std::string_view face;
    std::array<std::string_view, 2> standIns;
};

// Proportional Japanese Gothic faces with the metrics of the face asked for.
constexpr std::array<Substitution, 1> kSubstitutions{{
    {"ＭＳ Ｐゴシック", {"IPAPGothic", "TakaoPGothic"}},
}};

}  // namespace

void InstallFontSubstitutes() {
    for (const Substitution& substitution : kSubstitutions) {
        QStringList standIns;
        for (std::string_view face : substitution.standIns) standIns << ToQString(face);
        QFont::insertSubstitutions(ToQString(substitution.face), standIns);
    }
}

QFont ToQFont(const TFont& font) {
    QFont result;
    if (!font.Name.empty()) result.setFamily(ToQString(font.Name));
    // Qt takes positive pixel sizes only, so the sign of Height is dropped. A Height of 0 or an
    // empty name leaves the default of QFont in place; Color and Charset have no part in the
    // result.
    if (font.Height != 0) result.setPixelSize(std::abs(font.Height));
    result.setBold(font.Style.bold);
    result.setItalic(font.Style.italic);
    return result;
}
