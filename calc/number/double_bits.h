#pragma once
// A double's bits, read and written one way everywhere:
// __builtin_bit_cast, as emscripten's C++ library has no std::bit_cast. Also
// its fields, as the conversions take them apart.

#include <cstdint>

namespace kalmur {

inline constexpr std::uint64_t BitsOf(double value) {
    return __builtin_bit_cast(std::uint64_t, value);
}

inline constexpr double DoubleOf(std::uint64_t bits) { return __builtin_bit_cast(double, bits); }

inline constexpr int kDoubleFractionBits = 52;
inline constexpr int kDoubleExponentBias = 1023;
inline constexpr int kDoubleSpecialExponent = 0x7FF;  // ∞ and NaN
inline constexpr std::uint64_t kDoubleImplicitBit = std::uint64_t{1} << kDoubleFractionBits;
inline constexpr std::uint64_t kDoubleFractionMask = kDoubleImplicitBit - 1;

// A double as its three fields.
struct DoubleFields {
    bool negative;
    int biasedExponent;      // 0 for zeros and subnormals, 0x7FF for ∞ and NaN
    std::uint64_t fraction;  // the 52 bits below the implicit one
};

inline constexpr DoubleFields FieldsOf(double value) {
    const std::uint64_t bits = BitsOf(value);
    return {(bits >> 63) != 0,
            static_cast<int>((bits >> kDoubleFractionBits) & kDoubleSpecialExponent),
            bits & kDoubleFractionMask};
}

// A normal double as (-1)^negative × significand × 2^(exponent − 52).
struct NormalDouble {
    bool negative;
    int exponent;
    std::uint64_t significand;  // 53 bits, the implicit leading one included
};

// Requires a normal value.
inline constexpr NormalDouble DecodedNormal(double value) {
    const DoubleFields fields = FieldsOf(value);
    return {fields.negative, fields.biasedExponent - kDoubleExponentBias,
            fields.fraction | kDoubleImplicitBit};
}

}  // namespace kalmur
