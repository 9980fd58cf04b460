#pragma once
// Writing the result line.
//
//   FormatResultLine(0.3934693402873666) -> "P(x<X)=0.393469\n"

#include <string>

// "P(x<X)=" + the number with six decimals + "\n"; at most 55 characters.
std::string FormatResultLine(double probability);
