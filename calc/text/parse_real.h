#pragma once
// Reading an entry text as a number.
//
//   ParseReal("2") -> 2.0, ParseReal("2.5kg") -> 2.5, ParseReal("") -> +0

#include <cstdint>
#include <string_view>

#include "calc/number/double_bits.h"

// ParseReal's value as its bits, which pass every call unchanged (calc/calculation.h).
std::uint64_t ParseRealBits(std::string_view text);

// Converts an entry text to a double. Text that does not read as a number
// gives zero; "+INF", "-INF", "+NAN" and "-NAN" are read only with their
// sign and in upper case. Raises EOverflow only for a value beyond the
// 64-bit-significand range whose decimal exponent is at most 4932 (2e4932).
[[gnu::always_inline]] inline double ParseReal(std::string_view text) {
    return kalmur::DoubleOf(ParseRealBits(text));
}
