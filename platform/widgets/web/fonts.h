#pragma once
// Inside the layer only: fonts as the page draws them. The face is asked
// for by its name; the page's style sheet says what stands in for a face
// that is missing (a Japanese Gothic face the site carries).

#include <string_view>

#include "platform/widgets/font.h"

// The height in pixels a font of height 0 has.
inline constexpr int kDefaultFontPixels = 12;

void ApplyFont(int element, const TFont& font);

// Ascent plus descent, each rounded up to a whole pixel.
int LineHeight(const TFont& font);

// The width of one line of `text`, tabs expanded, rounded up.
int TextWidth(const TFont& font, std::string_view text);
