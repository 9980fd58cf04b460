#pragma once
// The coefficients of the series of e^r − 1: 1/n! × 2^256, rounded down,
// for n = 0 ... 22. Each ⌊x/n⌋ of the one before is ⌊2^256/n!⌋ exactly, and
// so is every leading part: the first W words are 1/n! in W words, rounded
// down, for either fixed-point way of e^t. 1/0! and 1/1! do not fit and are
// not used.

#include <array>
#include <cstdint>

#include "calc/exponential/fixed_point.h"
#include "calc/number/digit_division.h"
#include "calc/number/uint128.h"

namespace kalmur {

inline constexpr int kMostSeriesTerms = 22;

inline constexpr std::array<Fixed<4>, kMostSeriesTerms + 1> kInverseFactorials = [] {
    std::array<Fixed<4>, kMostSeriesTerms + 1> table{};
    table[2] = {kTopBit, 0, 0, 0};
    for (int n = 3; n <= kMostSeriesTerms; ++n) {
        table[n] = table[n - 1];
        DivideBySmall(table[n], n);
    }
    return table;
}();

}  // namespace kalmur
