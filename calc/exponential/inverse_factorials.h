#pragma once
// The coefficients of the series of e^r − 1: 1/n! × 2^256, rounded down,
// for n = 0 ... 22. Each ⌊x/n⌋ of the one before is ⌊2^256/n!⌋ exactly, and
// so is every leading part: the first W words are 1/n! in W words, rounded
// down, for either fixed-point way of e^t. 1/0! and 1/1! do not fit and are
// not used.

#include <array>
#include <cstdint>

#include "calc/exponential/fixed_point.h"
#include "calc/number/uint128.h"

inline constexpr int kMostSeriesTerms = 22;

namespace inverse_factorials_detail {

// x / divisor, rounded down, in 32-bit halves so that no 128-bit division
// is needed.
constexpr Fixed<4> DividedBySmall(const Fixed<4>& x, std::uint32_t divisor) {
    Fixed<4> quotient{};
    std::uint64_t remainder = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint64_t upper = remainder << 32 | x[i] >> 32;
        const std::uint64_t lower = (upper % divisor) << 32 | (x[i] & 0xFFFFFFFFu);
        quotient[i] = (upper / divisor) << 32 | lower / divisor;
        remainder = lower % divisor;
    }
    return quotient;
}

}  // namespace inverse_factorials_detail

inline constexpr std::array<Fixed<4>, kMostSeriesTerms + 1> kInverseFactorials = [] {
    std::array<Fixed<4>, kMostSeriesTerms + 1> table{};
    table[2] = {kTopBit, 0, 0, 0};
    for (int n = 3; n <= kMostSeriesTerms; ++n) {
        table[n] = inverse_factorials_detail::DividedBySmall(table[n - 1], n);
    }
    return table;
}();
