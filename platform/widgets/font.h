#pragma once
// A control's font as the form definition describes it. Heights are in
// pixels; a negative height is the height of the characters without the
// font's internal leading, which is what the toolkit calls the pixel size.
// A font is drawn at most 32767 pixels high either way: the form reader
// rejects a higher one, and one set otherwise is held to that.

#include <string>

enum class TColor { clBtnFace, clWindow, clWindowText };

struct TFontStyles {
    bool bold = false;
    bool italic = false;
    bool operator==(const TFontStyles&) const = default;
};

struct TFont {
    std::string Name;  // empty: the toolkit's default face
    int Height = 0;    // 0: the toolkit's default size
    TFontStyles Style;
    TColor Color = TColor::clWindowText;
    // The character set's number as the definition names it (1 for
    // DEFAULT_CHARSET). Texts are Unicode, so it selects no encoding; on
    // Windows it still steers the choice of a face that is missing.
    int Charset = 1;
    bool operator==(const TFont&) const = default;
};
