#pragma once
// The exponential's argument, a normal double, read as its fields:
// |t| = significand × 2^(exponent − 52).

#include <cstdint>

#include "calc/exp_table.h"
#include "calc/fixed_point.h"

struct ExpArgument {
    bool negative;
    int exponent;
    std::uint64_t significand;  // 53 bits, the leading one included
};

inline ExpArgument Decoded(double t) {
    const std::uint64_t bits = __builtin_bit_cast(std::uint64_t, t);
    constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 52) - 1;
    return {(bits >> 63) != 0, static_cast<int>((bits >> 52) & 0x7FF) - 1023,
            (bits & kFractionMask) | (std::uint64_t{1} << 52)};
}

// k, the number of steps of ln2/256 in t, rounded down, perhaps one off:
// |t| × 256/ln2 from 64 bits of 256/ln2.
inline std::int32_t StepsGuess(const ExpArgument& t) {
    std::uint64_t whole = 0;  // ⌊|t| × 256/ln2⌋; 0 below 2^-20
    if (t.exponent >= -20) {
        const WideProduct scaled = MultiplyWide(t.significand, kStepsPerUnitScaled);
        whole = scaled.high >> (43 - t.exponent);  // |t| 256/ln2 = scaled × 2^(exponent − 107)
    }
    return t.negative ? -static_cast<std::int32_t>(whole) - 1 : static_cast<std::int32_t>(whole);
}

// |t| as a W-word fraction, modulo 1: its integer part is not needed, as
// the remainder only takes the difference of t and k ln2/256.
template <std::size_t Words>
Fixed<Words> FractionOf(const ExpArgument& t) {
    const int shift = t.exponent - 52 + 64 * static_cast<int>(Words);  // >= 23
    const int word = static_cast<int>(Words) - 1 - shift / 64;
    const int bit = shift % 64;
    Fixed<Words> fraction{};
    fraction[word] = t.significand << bit;
    if (bit != 0 && word > 0) fraction[word - 1] = t.significand >> (64 - bit);
    return fraction;
}
