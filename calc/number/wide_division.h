#pragma once
// 128 bits divided by 64: the quotient of (high × 2^64 + low) / divisor and
// its remainder, for high < divisor (so the quotient fits in 64 bits) and
// the divisor's top bit set. Where a 128-bit integer type exists its
// division is used (one instruction on x86-64); elsewhere, long division in
// base 2^32. Both are exact, so both give the same bits.

#include <array>
#include <cstdint>

#include "calc/number/digit_division.h"

namespace kalmur {

struct WideDivision {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

namespace wide_division_detail {

// One base-2^32 digit of (partial × 2^32 + next) / divisor, for
// partial < divisor: estimated from the divisor's upper half, then
// corrected (at most twice). The new partial remainder goes to `remainder`.
constexpr std::uint64_t QuotientDigit(std::uint64_t partial, std::uint64_t next,
                                      std::uint64_t divisor, std::uint64_t& remainder) {
    const std::uint64_t divisorHigh = divisor >> 32, divisorLow = divisor & (kDigitBase - 1);
    std::uint64_t digit = partial / divisorHigh;
    std::uint64_t rest = partial - digit * divisorHigh;
    while (digit >= kDigitBase || digit * divisorLow > ((rest << 32) | next)) {
        --digit;
        rest += divisorHigh;
        if (rest >= kDigitBase) break;
    }
    // Exact modulo 2^64, and the true remainder is below the divisor.
    remainder = ((partial << 32) | next) - digit * divisor;
    return digit;
}

}  // namespace wide_division_detail

// Long division in base 2^32; every processor can run this one.
inline WideDivision DivideWideInDigits(std::uint64_t high, std::uint64_t low,
                                       std::uint64_t divisor) {
    std::array<std::uint64_t, 1> quotient{low};
    const std::uint64_t remainder = DivideInDigits(
        quotient, high, [divisor](std::uint64_t partial, std::uint64_t next, std::uint64_t& rest) {
            return wide_division_detail::QuotientDigit(partial, next, divisor, rest);
        });
    return {quotient[0], remainder};
}

inline WideDivision DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
#if defined(__SIZEOF_INT128__)
    __extension__ typedef unsigned __int128 Unsigned128;
    const Unsigned128 dividend = (static_cast<Unsigned128>(high) << 64) | low;
    return {static_cast<std::uint64_t>(dividend / divisor),
            static_cast<std::uint64_t>(dividend % divisor)};
#else
    return DivideWideInDigits(high, low, divisor);
#endif
}

}  // namespace kalmur
