#pragma once
// The calculation's intermediate number: binary floating point with a
// 64-bit significand (its integer bit explicit) and a 15-bit exponent, the
// format of an x87 register. Every operation is rounded once, to nearest
// with ties to even, with overflow to infinity and gradual underflow as
// the x87 unit gives them when its faults are masked. Only integer
// arithmetic is used inside, so every processor, and WebAssembly, gives the
// same bits.
//
//   Extended(1.0) / Extended(3.0)  -> 0xa.aaaaaaaaaaaaaabp-5 (fields 0, 0x3FFD, 0xAAAAAAAAAAAAAAAB)
//   (Extended(0.5) + Extended(0x1p-64)).ToDouble() -> 0.5
//
// NaNs follow the x87 rules: an operation on a NaN gives that NaN, quieted
// (of two NaNs, the one with the larger significand, and of two with the
// same significand the positive one); an invalid operation
// (∞ − ∞, 0 × ∞, 0 ÷ 0, ∞ ÷ ∞) gives the "indefinite" NaN, sign set,
// significand 0xC000000000000000. Division of a non-zero finite value by
// zero gives infinity with the quotient's sign. The caller tests for the
// fault conditions it must report before it divides.

#include <bit>
#include <cstdint>

#include "calc/number/uint128.h"

namespace kalmur {

class Extended {
public:
    static constexpr int kExponentBias = 16383;
    static constexpr std::uint16_t kSpecialExponent = 0x7FFF;  // ∞ and NaN
    static constexpr std::uint64_t kIntegerBit = kTopBit;      // explicit, unlike a double's

    constexpr Extended() = default;  // +0

    // The value of a double, exactly (subnormal doubles become normal here).
    explicit Extended(double value);

    // The value of an unsigned integer, exactly: 64 bits always fit.
    static constexpr Extended FromUnsigned(std::uint64_t value) {
        if (value == 0) return Extended();
        const int shift = std::countl_zero(value);
        return FromFields(false, static_cast<std::uint16_t>(63 - shift + kExponentBias),
                          value << shift);
    }

    // The fields as they stand, unchecked: (-1)^negative × significand ×
    // 2^(biasedExponent − 16383 − 63) for biasedExponent ≥ 1, and
    // significand × 2^(1 − 16383 − 63) for 0 (zero and subnormals).
    static constexpr Extended FromFields(bool negative, std::uint16_t biasedExponent,
                                         std::uint64_t significand) {
        Extended value;
        value.negative_ = negative;
        value.biasedExponent_ = biasedExponent;
        value.significand_ = significand;
        return value;
    }

    static constexpr Extended Infinity(bool negative = false) {
        return FromFields(negative, kSpecialExponent, kIntegerBit);
    }

    bool Negative() const { return negative_; }
    std::uint16_t BiasedExponent() const { return biasedExponent_; }
    std::uint64_t Significand() const { return significand_; }

    bool IsZero() const { return biasedExponent_ == 0 && significand_ == 0; }
    bool IsInfinite() const {
        return biasedExponent_ == kSpecialExponent && significand_ == kIntegerBit;
    }
    bool IsNaN() const {
        return biasedExponent_ == kSpecialExponent && significand_ != kIntegerBit;
    }
    bool IsFinite() const { return biasedExponent_ != kSpecialExponent; }

    // For a finite non-zero value, e with 2^e <= |value| < 2^(e+1).
    int BinaryExponent() const {
        const int leadingZeros = std::countl_zero(significand_);
        return (biasedExponent_ == 0 ? 1 : biasedExponent_) - kExponentBias - leadingZeros;
    }

    Extended Negated() const { return FromFields(!negative_, biasedExponent_, significand_); }

    // Rounded to a double, to nearest with ties to even: beyond the double
    // range infinity, below it a subnormal or zero; NaNs keep their sign and
    // the top 52 bits of their payload.
    double ToDouble() const;

    // The nearest integer, ties to even, as a value of this type.
    Extended RoundedToInteger() const;

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);

    // IEEE comparisons: every comparison with a NaN is false but !=,
    // and +0 equals −0.
    friend bool operator==(Extended a, Extended b);
    friend bool operator<(Extended a, Extended b);
    friend bool operator!=(Extended a, Extended b) { return !(a == b); }
    friend bool operator>(Extended a, Extended b) { return b < a; }
    friend bool operator<=(Extended a, Extended b) { return a < b || a == b; }
    friend bool operator>=(Extended a, Extended b) { return b < a || a == b; }

    // Whether both have the same fields (tells −0 from +0, and NaNs apart).
    bool SameBits(Extended other) const {
        return negative_ == other.negative_ && biasedExponent_ == other.biasedExponent_ &&
               significand_ == other.significand_;
    }

private:
    bool negative_ = false;
    std::uint16_t biasedExponent_ = 0;
    std::uint64_t significand_ = 0;
};

}  // namespace kalmur
