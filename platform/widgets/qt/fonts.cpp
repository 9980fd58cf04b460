#include "platform/widgets/qt/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <array>
#include <string_view>

#include "platform/widgets/font_pixels.h"
#include "platform/widgets/qt/native_window.h"

namespace {

struct Substitution {
    std::string_view face;
    std::array<std::string_view, 2> standIns;
};

// Proportional Japanese Gothic faces with the metrics of the face asked for.
constexpr std::array<Substitution, 1> kSubstitutions{{
    {"ＭＳ Ｐゴシック", {"IPAPGothic", "TakaoPGothic"}},
}};

const Substitution* SubstitutionFor(const QString& face) {
    for (const Substitution& substitution : kSubstitutions) {
        if (ToQString(substitution.face) == face) return &substitution;
    }
    return nullptr;
}

// The face asked for if it is installed (under any of its names), else its
// first installed stand-in, else the face asked for: the same choice Qt
// makes through the substitutes. Made here, once per face, because Qt
// makes it again for every size and style, and each time searches all
// installed faces for the missing one before it turns to the substitutes.
QString InstalledFace(const QString& face) {
    if (QFontDatabase::hasFamily(face)) return face;
    if (const Substitution* substitution = SubstitutionFor(face)) {
        for (std::string_view standIn : substitution->standIns) {
            if (QFontDatabase::hasFamily(ToQString(standIn))) return ToQString(standIn);
        }
    }
    return face;
}

QString FaceToAskFor(const std::string& name) {
    static QHash<QString, QString> chosen;
    const QString face = ToQString(name);
    auto found = chosen.constFind(face);
    if (found == chosen.constEnd()) found = chosen.insert(face, InstalledFace(face));
    return *found;
}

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
    if (!font.Name.empty()) result.setFamily(FaceToAskFor(font.Name));
    if (font.Height != 0) result.setPixelSize(FontPixels(font.Height));
    result.setBold(font.Style.bold);
    result.setItalic(font.Style.italic);
    return result;
}
