#pragma once
// Inside the layer only: fonts by name, as the system makes them. A face
// that is missing is the system's to substitute (on Windows by its font
// mapper and FontSubstitutes; the character set steers the choice).

#include <windows.h>

#include <string_view>

#include "platform/widgets/font.h"

// The font for `font` at `dpi` pixels to the inch; made once, kept until the
// program ends. Never null: the system's GUI font when the face cannot be made.
HFONT FontHandle(const TFont& font, int dpi);

// The size `text` takes in `font` at `dpi`, in that density's pixels: a line
// feed starts a line, tabs are expanded, nothing wraps.
SIZE TextExtent(const TFont& font, int dpi, std::wstring_view text);
