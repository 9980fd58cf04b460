#pragma once
// The exponential's argument, a normal double, read as its fields:
// |t| = significand × 2^(exponent − 52).

#include <cstdint>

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
