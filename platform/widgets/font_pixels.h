#pragma once
// Inside the layer only: how many pixels high a font's height asks for.

#include <algorithm>

// A font is at most this many pixels high: far beyond any screen, and small
// enough that scaling it for a density or a measured text height stays
// well within an int. The form reader rejects a higher one; a height set
// otherwise is held to it.
inline constexpr int kLargestFontPixels = 32767;

// The size a font `height` asks for: its magnitude (the sign says what is
// measured, not how much), held to kLargestFontPixels; 0 stays 0, the
// toolkit's default. Exact for every int, the most negative included.
constexpr int FontPixels(int height) {
    const long long magnitude = height < 0 ? -static_cast<long long>(height) : height;
    return static_cast<int>(std::min<long long>(magnitude, kLargestFontPixels));
}
