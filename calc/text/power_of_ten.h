#pragma once

#include "calc/number/extended.h"

namespace kalmur {

// 10^n with a 64-bit significand, built as the product of 10^(n mod 8) and
// the powers 10^8, 10^16, ..., 10^4096 that the higher bits of n select,
// each product rounded to nearest. Infinity for n above 4932.
Extended PowerOfTen(unsigned n);

// The largest decimal exponent a 64-bit-significand value can reach.
inline constexpr unsigned kMaxDecimalExponent = 4932;

}  // namespace kalmur
