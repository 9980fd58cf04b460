#pragma once
// The exponential distribution's probability.
//
//   ExponentialCdf(2, 1) -> 1 - e^-0.5

#include <cstdint>

#include "calc/number/double_bits.h"

// ExponentialCdf with λ, X and the result as their bits, which pass every
// call unchanged (calc/calculation.h).
std::uint64_t ExponentialCdfBits(std::uint64_t lambdaBits, std::uint64_t xBits);

// P(x < X) for the exponential distribution with mean `lambda`: 0 unless
// X > 0, else 1 - e^(-X/lambda) with a 64-bit significand, rounded to double.
[[gnu::always_inline]] inline double ExponentialCdf(double lambda, double x) {
    return kalmur::DoubleOf(ExponentialCdfBits(kalmur::BitsOf(lambda), kalmur::BitsOf(x)));
}
