#pragma once
// The reduction both fixed-point ways of e^t share: t = k ln2/256 + r, k the
// number of steps of ln2/256 in t, rounded down, and r in [0, ln2/256).
// ln2/256 = 2^-8.529, so r < 2^-8.5: the error budgets of both ways
// (calc/exponential/quick_exp.cpp, calc/exponential/exp_approximation.cpp)
// start from that bound.

#include <cstdint>

#include "calc/exponential/exp_table.h"
#include "calc/exponential/fixed_point.h"
#include "calc/number/double_bits.h"
#include "calc/number/uint128.h"

namespace kalmur {

// The argument t, decoded once by CorrectlyRoundedExp and handed to each way:
// |t| = significand × 2^(exponent − 52).
using ExpArgument = NormalDouble;

// Step 1: k, perhaps one too low or too high: |t| × 256/ln2 from 64 bits
// of 256/ln2, rounded down (then k = −1 − that for a negative t).
inline std::int32_t StepsGuess(const ExpArgument& t) {
    std::uint64_t whole = 0;  // ⌊|t| × 256/ln2⌋; 0 below 2^-20
    if (t.exponent >= -20) {
        const UInt128 scaled = MultiplyWide(t.significand, kStepsPerUnitScaled);
        whole = scaled.high >> (43 - t.exponent);  // |t| 256/ln2 = scaled × 2^(exponent − 107)
    }
    return t.negative ? -static_cast<std::int32_t>(whole) - 1 : static_cast<std::int32_t>(whole);
}

// |t| as a W-word fraction, modulo 1: its integer part is not needed, as
// the remainder only takes the difference of t and k ln2/256. Exact for
// |t| >= 2^-53, which has no bit below 2^-105.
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

// count × ln2/256 modulo 1 from StepWords words of ln2/256, rounded down
// to W words: for count <= 2^18, within 1.01 units of the last word from
// W + 1 words, within count + 1 units from W words.
template <std::size_t Words, std::size_t StepWords>
Fixed<Words> StepsFraction(std::uint64_t count) {
    static_assert(StepWords == Words || StepWords == Words + 1);
    Fixed<Words> fraction;
    std::uint64_t carry = 0;
    if constexpr (StepWords > Words) carry = MultiplyWide(count, kStep[Words]).high;
    for (std::size_t i = Words; i-- > 0;) {
        const UInt128 term = MultiplyWide(count, kStep[i]);
        fraction[i] = term.low + carry;
        carry = term.high + (fraction[i] < carry);
    }
    return fraction;
}

// Step 2: r = t − steps × ln2/256 modulo 1, in W words, as close as
// StepsFraction makes it. Where `steps` is one too high, r is below 0 and
// reads as a fraction near 1 (its top bit set); one too low, r is ln2/256
// or more. Inlined: the quick way runs it on nearly every press.
template <std::size_t Words, std::size_t StepWords = Words + 1>
[[gnu::always_inline]] inline Fixed<Words> RemainderAfter(const ExpArgument& t,
                                                          std::int32_t steps) {
    const Fixed<Words> magnitude = FractionOf<Words>(t);
    const Fixed<Words> multiple =
        StepsFraction<Words, StepWords>(static_cast<std::uint64_t>(steps < 0 ? -steps : steps));
    return t.negative ? Difference(multiple, magnitude) : Difference(magnitude, multiple);
}

}  // namespace kalmur
