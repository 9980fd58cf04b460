#pragma once
// The calculation behind "EXCUTE": two entry texts in, one result line out.
//
//   ParseReal("2") -> 2.0, ParseReal("2.5kg") -> 2.5, ParseReal("") -> +0
//   ExponentialCdf(2, 1) -> 1 - e^-0.5
//   FormatResultLine(0.3934693402873666) -> "P(x<X)=0.393469\n"
//
// Faults are raised as EZeroDivide, EOverflow or EInvalidOp (see
// platform/exceptions.h); when the exponential overflows, the math-error
// notice is shown and the calculation goes on with +infinity.

#include <string>
#include <string_view>

// Converts an entry text to a double. Text that does not read as a number
// gives zero; "+INF", "-INF", "+NAN" and "-NAN" are read only with their
// sign and in upper case. Raises EOverflow only for a value beyond the
// 64-bit-significand range whose decimal exponent is at most 4932 (2e4932).
double ParseReal(std::string_view text);

// P(x < X) for the exponential distribution with mean `lambda`: 0 unless
// X > 0, else 1 - e^(-X/lambda) with a 64-bit significand, rounded to double.
double ExponentialCdf(double lambda, double x);

// "P(x<X)=" + the number with six decimals + "\n"; at most 55 characters.
std::string FormatResultLine(double probability);
