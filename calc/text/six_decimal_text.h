#pragma once
// A double written as the "%lf" conversion writes it, for the result line.

#include <cstddef>
#include <string>

namespace kalmur {

// A double as the "%lf" conversion writes it: six decimals, "-" for a set
// sign bit (also -0.000000), "+INF", "-INF", "+NAN", "-NAN". Magnitudes of
// 10^13 and more keep at most 20 significant digits and pad with zeros;
// above 40 integer digits they switch to exponent notation
// (1.158909542413885397000000000000000000000e+59).
std::string NumberText(double value);

// Below 10^13 the text is short: at most 21 characters ("-" and
// 9999999999999.000000 are the longest), written here from the last one
// back so that it ends just before `end`; returns where it starts. The
// result line is put together in one buffer this way.
inline constexpr std::size_t kLongestShortNumberText = 21;
bool HasShortNumberText(double value);
char* WriteShortNumberText(double value, char* end);

}  // namespace kalmur
