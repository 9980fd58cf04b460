#pragma once
// The full 128-bit product of two 64-bit integers, in two halves. 32-bit
// processors have no 128-bit integer type, so the product is also written
// out of four 32 × 32-bit products; both ways give the same bits. Also the
// shift and the rounding that such two-word numbers need everywhere.

#include <cstdint>

struct WideProduct {
    std::uint64_t high;
    std::uint64_t low;
};

// Out of four 32 × 32-bit products; every processor can run this one.
inline WideProduct MultiplyWideInHalves(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t kLowHalf = 0xFFFFFFFFu;
    const std::uint64_t aLow = a & kLowHalf, aHigh = a >> 32;
    const std::uint64_t bLow = b & kLowHalf, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highHigh = aHigh * bHigh;
    // The middle column: at most 3 × (2^32 − 1), so it cannot overflow.
    const std::uint64_t middle = (lowLow >> 32) + (highLow & kLowHalf) + (lowHigh & kLowHalf);
    return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & kLowHalf)};
}

inline WideProduct MultiplyWide(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
    __extension__ typedef unsigned __int128 Unsigned128;
    const Unsigned128 product = static_cast<Unsigned128>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
    return MultiplyWideInHalves(a, b);
#endif
}

// x × 2^count modulo 2^128, for 0 <= count < 128; the caller sees to it that
// no bit it needs is shifted out.
inline WideProduct ShiftedLeft(WideProduct x, int count) {
    if (count == 0) return x;
    if (count >= 64) return {x.low << (count - 64), 0};
    return {(x.high << count) | (x.low >> (64 - count)), x.low << count};
}

// Whether the 64 bits `dropped` below `kept` round it up: to nearest, ties
// to even. Without branches: which way a rounding goes is a coin toss, and
// a mispredicted branch costs more than the test.
inline bool RoundsUpToEven(std::uint64_t kept, std::uint64_t dropped) {
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    return (dropped > kHalf) | ((dropped == kHalf) & ((kept & 1) != 0));
}
