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

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/number/double_bits.h"

// The sign of a NaN decides a result (λ = -NAN gives 1, +NAN the notice and
// -INF), so λ and X travel between the calculation's steps as their bits.
// In the browser build every call that may throw passes its numbers through
// JavaScript, and Firefox's engine makes every NaN that does so positive;
// the bits of a 64-bit integer pass unchanged. The double-valued functions
// below are compiled into each caller, so no double crosses such a call.
std::uint64_t ParseRealBits(std::string_view text);
std::uint64_t ExponentialCdfBits(std::uint64_t lambdaBits, std::uint64_t xBits);

// Converts an entry text to a double. Text that does not read as a number
// gives zero; "+INF", "-INF", "+NAN" and "-NAN" are read only with their
// sign and in upper case. Raises EOverflow only for a value beyond the
// 64-bit-significand range whose decimal exponent is at most 4932 (2e4932).
[[gnu::always_inline]] inline double ParseReal(std::string_view text) {
    return DoubleOf(ParseRealBits(text));
}

// P(x < X) for the exponential distribution with mean `lambda`: 0 unless
// X > 0, else 1 - e^(-X/lambda) with a 64-bit significand, rounded to double.
[[gnu::always_inline]] inline double ExponentialCdf(double lambda, double x) {
    return DoubleOf(ExponentialCdfBits(BitsOf(lambda), BitsOf(x)));
}

// "P(x<X)=" + the number with six decimals + "\n"; at most 55 characters.
std::string FormatResultLine(double probability);
