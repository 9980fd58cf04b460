#pragma once

#include <string>

// A double as the "%lf" conversion writes it: six decimals, "-" for a set
// sign bit (also -0.000000), "+INF", "-INF", "+NAN", "-NAN". Magnitudes of
// 10^13 and more keep at most 20 significant digits and pad with zeros;
// above 40 integer digits they switch to exponent notation
// (1.158909542413885397000000000000000000000e+59).
std::string NumberText(double value);
