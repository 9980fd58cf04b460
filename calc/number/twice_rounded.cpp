#include "calc/number/twice_rounded.h"

#include <bit>

#include "calc/number/double_bits.h"
#include "calc/number/extended.h"
#include "calc/number/uint128.h"

namespace kalmur {

namespace {

constexpr int kExponentOffset =
    kDoubleExponentBias + kDoubleFractionBits;  // of the significand as an integer
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
constexpr int kMostReferenceShift = 12;

bool IsBelow(UInt128 a, UInt128 b) {
    return a.high < b.high || (a.high == b.high && a.low < b.low);
}

// Whether |a − b| is below 2^64, and then that distance, without branches
// (which side the difference falls is a coin toss for the predictor). It
// is read from the difference modulo 2^128, whose upper word is then all
// zeros or all ones; a is at most 2^128 − 2^64 and b below 2^127, or a
// below 2^64, so no larger distance looks like that.
bool SmallDistance(UInt128 a, UInt128 b, std::uint64_t& distance) {
    const std::uint64_t low = a.low - b.low;
    const std::uint64_t high = a.high - b.high - (a.low < b.low);
    const std::uint64_t negate = 0 - static_cast<std::uint64_t>(high == kAllOnes);  // a < b
    distance = (low ^ negate) - negate;
    if (high + 1 > 1) return false;        // neither 0 nor all ones
    return (distance | (high == 0)) != 0;  // not −2^64 (high all ones, low 0)
}

}  // namespace

std::uint64_t TwiceRoundedQuotient(double candidate, std::uint64_t numerator, int scale,
                                   std::uint64_t denominator) {
    const DoubleFields fields = FieldsOf(candidate);
    const int biasedExponent = fields.biasedExponent;
    const std::uint64_t fraction = fields.fraction;
    if (biasedExponent == 0 || biasedExponent == kDoubleSpecialExponent || fraction == 0) {
        return kUndecided;
    }
    // |candidate| = significand × 2^exponent, and 2^exponent its last bit:
    // (v − |candidate|) / 2^exponent
    //   = (numerator × 2^(scale − exponent) − significand × denominator) / denominator.
    // The two terms are brought to one scale, the smaller power of two
    // shifted up, and compared with the denominator at that scale.
    const int shift = scale - (biasedExponent - kExponentOffset);
    UInt128 value{0, numerator};
    UInt128 reference = MultiplyWide(fraction | kDoubleImplicitBit, denominator);  // below 2^117
    const int referenceShift = shift < 0 ? -shift : 0;
    if (shift >= 0) {
        // Beyond 2^128 the value is far above the reference.
        if (shift > 64 && std::countl_zero(numerator) < shift - 64) return kUndecided;
        value = ShiftedLeft(value, shift);
    } else {
        // The reference is at least 2^52, the value below 2^64: shifted by
        // more than 12 the reference is more than twice the value. Kept
        // below 2^127, so that the distance below is read right.
        if (referenceShift > kMostReferenceShift ||
            referenceShift >= std::countl_zero(reference.high)) {
            return kUndecided;
        }
        reference = ShiftedLeft(reference, referenceShift);
    }
    std::uint64_t distance;
    if (!SmallDistance(value, reference, distance)) return kUndecided;
    // distance < (1/2 − 2^-11) × denominator × 2^referenceShift, times 2^11
    // (the right side below 2^86).
    const UInt128 scaledDistance{distance >> 53, distance << 11};
    const UInt128 bound = ShiftedLeft(MultiplyWide(denominator, 1023), referenceShift);
    if (!IsBelow(scaledDistance, bound)) return kUndecided;
    return BitsOf(candidate);
}

std::uint64_t TwiceRoundedComplement(const Extended& e) {
    // e in [2^-belowOne, 2^(1 − belowOne))
    const int belowOne = Extended::kExponentBias - e.BiasedExponent();
    const std::uint64_t significand = e.Significand();
    if (e.Negative() || belowOne < 1 || e.BiasedExponent() == 0 || !(significand & kTopBit)) {
        return kUndecided;
    }
    constexpr std::uint64_t kOneBits = BitsOf(1.0);
    if (belowOne > 64) return kOneBits;  // e < 2^-64: 1 − e rounds to 1, then stays there
    // 1 − e exactly, in units of 2^-127.
    const std::uint64_t eHigh = belowOne == 64 ? 0 : significand >> belowOne;
    const std::uint64_t eLow = belowOne == 64 ? significand : significand << (64 - belowOne);
    const UInt128 difference{kTopBit - eHigh - (eLow != 0), 0 - eLow};
    // Normalized: the top bit set, the value 2^(−leadingZeros) times [1, 2).
    const int leadingZeros = difference.high != 0 ? std::countl_zero(difference.high)
                                                  : 64 + std::countl_zero(difference.low);
    const Significand64 rounded64 =
        RoundedToEven(ShiftedLeft(difference, leadingZeros), -leadingZeros);
    // To 53 bits: the implicit one of a double and its 52-bit fraction,
    // which a carry out of the top moves into the exponent field.
    const std::uint64_t rounded53 =
        (rounded64.bits >> 11) + RoundsUpToEven(rounded64.bits >> 11, rounded64.bits << 53);
    const std::uint64_t biasedExponent =
        static_cast<std::uint64_t>(kDoubleExponentBias + rounded64.exponent - 1);
    return (biasedExponent << kDoubleFractionBits) + rounded53;
}

}  // namespace kalmur
