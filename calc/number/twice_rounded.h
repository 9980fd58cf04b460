#pragma once
// The calculation rounds a quotient twice: to a 64-bit significand, then to
// a double. Near a point halfway between two doubles the first rounding can
// land on that point and the second then goes to the even neighbour, which
// a single rounding (the hardware's double division) need not give. Away
// from those points both agree, so a quotient the hardware computed can be
// taken once it is shown to lie far enough from them.
//
//   TwiceRoundedQuotient(1.0 / 10, 1, 0, 10)  -> the bits of 0.1
//   TwiceRoundedQuotient(0.5, 1, 0, 10)       -> kUndecided (0.1 is not near 0.5)
//
// The answers are bits, not doubles, so that a value held with excess
// precision cannot slip past the check; no answer is kUndecided.

#include <cstdint>

#include "calc/number/undecided.h"

namespace kalmur {

// If `candidate` is v = numerator × 2^scale / denominator (both non-zero)
// rounded to a 64-bit significand and then to a double, both to nearest,
// its bits; kUndecided if that cannot be shown quickly: when v is not within
// (1/2 − 2^-11) of candidate's last bit from it (where the 64-bit rounding
// could reach a halfway point), or candidate is a power of two (whose lower
// neighbour is nearer), subnormal, infinite or NaN.
std::uint64_t TwiceRoundedQuotient(double candidate, std::uint64_t numerator, int scale,
                                   std::uint64_t denominator);

class Extended;

// 1 − e rounded to a 64-bit significand and then to a double, both to
// nearest, as bits, for 0 < e < 1 with the integer bit set; kUndecided for
// any other e.
//   TwiceRoundedComplement(Extended(0.25)) -> the bits of 0.75
std::uint64_t TwiceRoundedComplement(const Extended& e);

}  // namespace kalmur
