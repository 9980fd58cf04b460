#pragma once
// e^t in fixed point with a chosen number of 64-bit words, and its rounding
// to a 64-bit significand: the two precisions of CorrectlyRoundedExp (two
// words, about 125 correct bits, nearly always enough; four words, about
// 253, for values that lie near a halfway point between two neighbours).
//
//   ApproximateExp<2>(DecodedNormal(1.0)) -> significand {0xADF85458A2BB4A9A, 0xAFDC5620273D3CF0},
//                                           exponent 1 (e × 2^126 = 0xADF85458A2BB4A9AAFDC5620273D3CF1.D...)

#include <cstdint>

#include "calc/exponential/exp_reduction.h"
#include "calc/exponential/fixed_point.h"
#include "calc/number/extended.h"

namespace kalmur {

// significand × 2^(exponent − (64 × Words − 1)), the significand's top bit
// set (a value in [1, 2) × 2^exponent).
template <std::size_t Words>
struct ExpApproximation {
    Fixed<Words> significand;
    int exponent;
};

// The approximation's distance from e^t is below this many units of the
// significand's last bit (the argument is in calc/exponential/exp_approximation.cpp).
inline constexpr std::uint64_t kExpErrorBound = 8;

// Requires a normal t with 2^-53 <= |t| and -708.39599609375 < t < 709.7822265625.
template <std::size_t Words>
ExpApproximation<Words> ApproximateExp(const ExpArgument& t);

// Whether every value within kExpErrorBound of x rounds to the same 64 bits.
template <std::size_t Words>
bool IsRoundingDecided(const ExpApproximation<Words>& x);

// x rounded to a 64-bit significand, to nearest, ties to even.
template <std::size_t Words>
Extended Rounded(const ExpApproximation<Words>& x);

extern template ExpApproximation<2> ApproximateExp(const ExpArgument&);
extern template ExpApproximation<4> ApproximateExp(const ExpArgument&);
extern template bool IsRoundingDecided(const ExpApproximation<2>&);
extern template bool IsRoundingDecided(const ExpApproximation<4>&);
extern template Extended Rounded(const ExpApproximation<2>&);
extern template Extended Rounded(const ExpApproximation<4>&);

}  // namespace kalmur
