#pragma once
// A control's font as the form definition describes it. Heights are in
// pixels; a negative height is the height of the characters without the
// font's internal leading, which is what the toolkit calls the pixel size.

#include <string>

enum class TColor { clBtnFace, clWindow, clWindowText };

inline constexpr int DEFAULT_CHARSET = 1;
inline constexpr int SHIFTJIS_CHARSET = 128;

struct TFontStyles {
    bool bold = false;
    bool italic = false;
    bool operator==(const TFontStyles&) const = default;
};

struct TFont {
    std::string Name;             // empty: the toolkit's default face
    int Height = 0;               // 0: the toolkit's default size
    TFontStyles Style;
    TColor Color = TColor::clWindowText;
    // Kept as the definition states it. Texts are Unicode here, so the
    // character set selects nothing.
    int Charset = DEFAULT_CHARSET;
    bool operator==(const TFont&) const = default;
};
