#pragma once
// A 128-bit unsigned integer in two 64-bit halves, and what the number type,
// the exponential and the texts do with one: the full product of two 64-bit
// integers, shifts (to the right keeping a sticky bit), and rounding the
// upper half to nearest, ties to even, with the carry into the next binade.
// 32-bit processors and WebAssembly have no 128-bit integer type, so the
// product is also written out of four 32 × 32-bit products; both ways give
// the same bits.

#include <cstdint>

namespace kalmur {

// 2^63: a significand's top bit, and one half of a 64-bit fraction.
inline constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

struct UInt128 {
    std::uint64_t high;
    std::uint64_t low;
};

// Out of four 32 × 32-bit products; every processor can run this one.
inline UInt128 MultiplyWideInHalves(std::uint64_t a, std::uint64_t b) {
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

inline UInt128 MultiplyWide(std::uint64_t a, std::uint64_t b) {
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
inline UInt128 ShiftedLeft(UInt128 x, int count) {
    if (count == 0) return x;
    if (count >= 64) return {x.low << (count - 64), 0};
    return {(x.high << count) | (x.low >> (64 - count)), x.low << count};
}

// x / 2^count for count >= 0, every bit shifted out kept as the lowest bit
// (the sticky bit), so that rounding still sees that something was there.
inline UInt128 ShiftedRightSticky(UInt128 x, int count) {
    if (count == 0) return x;
    if (count >= 128) return {0, (x.high | x.low) != 0};
    if (count >= 64) {
        const std::uint64_t lost = count == 64 ? x.low : x.low | (x.high << (128 - count));
        return {0, (count == 64 ? x.high : x.high >> (count - 64)) | (lost != 0)};
    }
    const std::uint64_t lost = x.low << (64 - count);
    return {x.high >> count, (x.low >> count) | (x.high << (64 - count)) | (lost != 0)};
}

// Whether the 64 bits `dropped` below `kept` round it up: to nearest, ties
// to even. Without branches: which way a rounding goes is a coin toss, and
// a mispredicted branch costs more than the test.
inline bool RoundsUpToEven(std::uint64_t kept, std::uint64_t dropped) {
    return (dropped > kTopBit) | ((dropped == kTopBit) & ((kept & 1) != 0));
}

// A 64-bit significand and the exponent of its binade.
struct Significand64 {
    std::uint64_t bits;
    int exponent;
};

// kept + up: where that carries out of the top (2^64), the significand is
// 2^63 of the next binade.
inline Significand64 WithCarry(std::uint64_t kept, bool up, int exponent) {
    const std::uint64_t sum = kept + up;
    const bool carried = up & (sum == 0);
    return {carried ? kTopBit : sum, exponent + carried};
}

// The upper half of x rounded by its lower half, to nearest with ties to
// even.
inline Significand64 RoundedToEven(UInt128 x, int exponent) {
    return WithCarry(x.high, RoundsUpToEven(x.high, x.low), exponent);
}

}  // namespace kalmur
