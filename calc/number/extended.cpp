#include "calc/number/extended.h"

#include <bit>

#include "calc/number/double_bits.h"
#include "calc/number/uint128.h"
#include "calc/number/wide_division.h"

namespace kalmur {

// Every finite, non-zero operand is first unpacked into a normalized form,
// significand × 2^(exponent − 63) with the significand's top bit set. An
// exact result is then held as 128 bits, (high + low / 2^64) × 2^(exponent
// − 63), where any non-zero bit lost on the way is kept as the lowest bit
// of low (the sticky bit); Pack rounds that once to the format.

namespace {

constexpr std::uint64_t kQuietBit = 0x4000000000000000u;
constexpr std::uint64_t kIndefiniteSignificand = 0xC000000000000000u;
// The exponent of the smallest normal value, and of the subnormals' grid.
constexpr int kMinExponent = 1 - Extended::kExponentBias;
constexpr int kMaxExponent = Extended::kSpecialExponent - 1 - Extended::kExponentBias;

struct Unpacked {
    bool negative;
    int exponent;               // value = significand × 2^(exponent − 63)
    std::uint64_t significand;  // top bit set
};

// Step 1: operands. Zero, infinity and NaN are told apart before this.
bool IsUnsupported(Extended x) {
    // Unnormals, pseudo-infinities and pseudo-NaNs: the x87 refuses them.
    const bool integerBit = (x.Significand() & Extended::kIntegerBit) != 0;
    return x.BiasedExponent() != 0 && !integerBit;
}

Unpacked Unpack(Extended x) {
    const int exponent =
        x.BiasedExponent() == 0 ? kMinExponent : x.BiasedExponent() - Extended::kExponentBias;
    const int shift = std::countl_zero(x.Significand());
    return {x.Negative(), exponent - shift, x.Significand() << shift};
}

// Step 2: the rounded result. `wide` (high holds the 64 bits that will be
// kept) has its top bit set, or is zero.
Extended Pack(bool negative, int exponent, UInt128 wide) {
    if (wide.high == 0 && wide.low == 0) return Extended::FromFields(negative, 0, 0);
    if (exponent < kMinExponent) {
        // Gradual underflow: onto the subnormals' grid first, then rounded.
        wide = ShiftedRightSticky(wide, kMinExponent - exponent);
        exponent = kMinExponent;
    }
    const Significand64 rounded = RoundedToEven(wide, exponent);
    if (rounded.exponent > kMaxExponent) return Extended::Infinity(negative);
    const bool normal = (rounded.bits & Extended::kIntegerBit) != 0;
    const int biased = normal ? rounded.exponent + Extended::kExponentBias : 0;
    return Extended::FromFields(negative, static_cast<std::uint16_t>(biased), rounded.bits);
}

Extended Indefinite() {
    return Extended::FromFields(true, Extended::kSpecialExponent, kIndefiniteSignificand);
}

Extended Quieted(Extended nan) {
    return Extended::FromFields(nan.Negative(), nan.BiasedExponent(),
                                nan.Significand() | kQuietBit);
}

bool IsSignaling(Extended nan) { return (nan.Significand() & kQuietBit) == 0; }

// The NaN an operation gives when one of its operands is a NaN: a quiet
// NaN before a signalling one, else the larger significand, quieted.
Extended PropagatedNaN(Extended a, Extended b) {
    if (!b.IsNaN()) return Quieted(a);
    if (!a.IsNaN()) return Quieted(b);
    if (IsSignaling(a) != IsSignaling(b)) return IsSignaling(a) ? b : a;
    if (a.Significand() != b.Significand())
        return Quieted(a.Significand() > b.Significand() ? a : b);
    return Quieted(a.Negative() ? b : a);
}

// Whether an operation must give a NaN without looking further: a NaN
// operand or one the x87 refuses. Sets `result` to it.
bool NaNOperand(Extended a, Extended b, Extended& result) {
    if (IsUnsupported(a) || IsUnsupported(b)) {
        result = Indefinite();
        return true;
    }
    if (!a.IsNaN() && !b.IsNaN()) return false;
    result = PropagatedNaN(a, b);
    return true;
}

// Both finite, non-zero and normal: the common case, which needs none of
// the checks for zeros, infinities, NaNs and subnormals.
bool BothNormal(Extended a, Extended b) {
    constexpr std::uint16_t kLargestNormal = Extended::kSpecialExponent - 1;
    const auto normal = [](Extended x) {
        return x.BiasedExponent() - 1u < kLargestNormal &&
               (x.Significand() & Extended::kIntegerBit);
    };
    return normal(a) && normal(b);
}

// Magnitudes: |a| against |b| for finite non-zero unpacked values.
bool MagnitudeBelow(const Unpacked& a, const Unpacked& b) {
    return a.exponent != b.exponent ? a.exponent < b.exponent : a.significand < b.significand;
}

// The sum of two finite non-zero values, the smaller magnitude aligned
// to the larger.
Extended AlignedSum(const Unpacked& larger, const Unpacked& smaller) {
    const UInt128 aligned =
        ShiftedRightSticky({smaller.significand, 0}, larger.exponent - smaller.exponent);
    int exponent = larger.exponent;
    UInt128 sum;
    if (larger.negative == smaller.negative) {
        sum.low = aligned.low;
        sum.high = larger.significand + aligned.high;
        if (sum.high < larger.significand) {  // a carry out of the top
            sum = ShiftedRightSticky(sum, 1);
            sum.high |= Extended::kIntegerBit;
            ++exponent;
        }
    } else {
        sum.low = 0 - aligned.low;
        sum.high = larger.significand - aligned.high - (aligned.low != 0);
        if (sum.high == 0 && sum.low == 0) return Extended();  // x − x is +0
        const int shift =
            sum.high != 0 ? std::countl_zero(sum.high) : 64 + std::countl_zero(sum.low);
        sum = ShiftedLeft(sum, shift);
        exponent -= shift;
    }
    return Pack(larger.negative, exponent, sum);
}

Extended FiniteSum(const Unpacked& x, const Unpacked& y) {
    return MagnitudeBelow(x, y) ? AlignedSum(y, x) : AlignedSum(x, y);
}

}  // namespace

Extended::Extended(double value) {
    const DoubleFields fields = FieldsOf(value);
    const int biased = fields.biasedExponent;
    const std::uint64_t fraction = fields.fraction;
    negative_ = fields.negative;
    if (biased == kDoubleSpecialExponent) {
        biasedExponent_ = kSpecialExponent;
        significand_ = kIntegerBit | (fraction << 11);
        if (fraction != 0) significand_ |= kQuietBit;  // a signalling NaN is quieted
        return;
    }
    if (biased == 0 && fraction == 0) return;
    // value = significand × 2^(biased − 1023 − 52), the integer bit implicit in a
    // normal double; a subnormal one is normalized here.
    const std::uint64_t significand = biased == 0 ? fraction : fraction | kDoubleImplicitBit;
    const int shift = std::countl_zero(significand);
    const int exponent =
        (biased == 0 ? 1 : biased) - kDoubleExponentBias - kDoubleFractionBits + 63 - shift;
    biasedExponent_ = static_cast<std::uint16_t>(exponent + kExponentBias);
    significand_ = significand << shift;
}

double Extended::ToDouble() const {
    constexpr double kDoubleInfinity = __builtin_huge_val();
    constexpr int kDroppedBits = 64 - 53;
    const std::uint64_t sign = static_cast<std::uint64_t>(negative_) << 63;
    constexpr std::uint64_t kInfinityBits = std::uint64_t{kDoubleSpecialExponent}
                                            << kDoubleFractionBits;
    std::uint64_t bits;
    if (IsUnsupported(*this)) {
        bits = 0xFFF8000000000000u;  // the indefinite NaN
    } else if (biasedExponent_ == kSpecialExponent) {
        const bool nan = significand_ != kIntegerBit;
        bits = sign | kInfinityBits | ((significand_ & ~kIntegerBit) >> kDroppedBits) |
               (nan ? 1ull << 51 : 0);
    } else if (IsZero()) {
        bits = sign;
    } else {
        const Unpacked x = Unpack(*this);
        const int biased = x.exponent + kDoubleExponentBias;
        if (biased >= kDoubleSpecialExponent) return negative_ ? -kDoubleInfinity : kDoubleInfinity;
        // Normal doubles keep 53 bits, subnormals fewer: those above 2^-1074.
        const int dropped = biased >= 1 ? kDroppedBits : kDroppedBits + 1 - biased;
        if (dropped > 64) {
            bits = sign;  // below half the smallest subnormal
        } else {
            const UInt128 split = ShiftedRightSticky({x.significand, 0}, dropped);
            const std::uint64_t units = split.high + RoundsUpToEven(split.high, split.low);
            // The implicit bit of a normal units carries into the exponent field.
            bits = biased >= 1
                       ? (static_cast<std::uint64_t>(biased - 1) << kDoubleFractionBits) + units
                       : units;
            if (bits >= kInfinityBits) bits = kInfinityBits;  // rounded up to infinity
            bits |= sign;
        }
    }
    return DoubleOf(bits);
}

Extended Extended::RoundedToInteger() const {
    if (IsUnsupported(*this)) return Indefinite();
    if (IsNaN()) return Quieted(*this);
    if (!IsFinite() || IsZero()) return *this;
    const Unpacked x = Unpack(*this);
    if (x.exponent >= 63) return *this;
    if (x.exponent < -1) return FromFields(negative_, 0, 0);  // below one half
    const int fractionBits = 63 - x.exponent;                 // 1 ... 64
    const UInt128 split = ShiftedRightSticky({x.significand, 0}, fractionBits);
    const std::uint64_t integer = split.high + RoundsUpToEven(split.high, split.low);
    if (integer == 0) return FromFields(negative_, 0, 0);
    const Extended magnitude = FromUnsigned(integer);
    return FromFields(negative_, magnitude.BiasedExponent(), magnitude.Significand());
}

namespace {

// a + b where either is zero, infinite, a NaN or subnormal.
Extended SumWithSpecial(Extended a, Extended b) {
    Extended result;
    if (NaNOperand(a, b, result)) return result;
    if (a.IsInfinite() || b.IsInfinite()) {
        if (a.IsInfinite() && b.IsInfinite() && a.Negative() != b.Negative()) return Indefinite();
        return a.IsInfinite() ? a : b;
    }
    if (a.IsZero() && b.IsZero()) return Extended::FromFields(a.Negative() && b.Negative(), 0, 0);
    if (a.IsZero() || b.IsZero()) {
        const Unpacked x = Unpack(a.IsZero() ? b : a);
        return Pack(x.negative, x.exponent, {x.significand, 0});
    }
    return FiniteSum(Unpack(a), Unpack(b));
}

}  // namespace

Extended operator+(Extended a, Extended b) {
    if (!BothNormal(a, b)) return SumWithSpecial(a, b);
    return FiniteSum(Unpack(a), Unpack(b));
}

Extended operator-(Extended a, Extended b) {
    // A NaN subtrahend keeps its own sign, as the x87 gives it back unchanged.
    return a + (b.IsNaN() ? b : b.Negated());
}

namespace {

// The significands' product, rounded: both operands finite and non-zero.
Extended FiniteProduct(const Unpacked& x, const Unpacked& y) {
    const UInt128 product = MultiplyWide(x.significand, y.significand);
    // The product of two significands in [2^63, 2^64) lies in [2^126, 2^128).
    const bool topBit = (product.high & Extended::kIntegerBit) != 0;
    const UInt128 wide =
        topBit ? UInt128{product.high, product.low} : ShiftedLeft({product.high, product.low}, 1);
    return Pack(x.negative != y.negative, x.exponent + y.exponent + (topBit ? 1 : 0), wide);
}

// The significands' quotient, rounded: both operands finite and non-zero.
// One 128-by-64-bit division gives the kept 64 bits; the remainder against
// half the divisor tells how the rest compares with one half.
Extended FiniteQuotient(const Unpacked& x, const Unpacked& y) {
    // The dividend is scaled so that the quotient has its top bit set.
    const bool scaledDown = x.significand >= y.significand;
    const std::uint64_t high = scaledDown ? x.significand >> 1 : x.significand;
    const std::uint64_t low = scaledDown ? x.significand << 63 : 0;
    const WideDivision division = DivideWide(high, low, y.significand);
    const std::uint64_t remainder = division.remainder, rest = y.significand - remainder;
    constexpr std::uint64_t kHalf = kTopBit, kQuarter = kHalf >> 1;
    const std::uint64_t fraction = remainder == 0      ? 0
                                   : remainder == rest ? kHalf
                                   : remainder > rest  ? kHalf | kQuarter
                                                       : kQuarter;
    return Pack(x.negative != y.negative, x.exponent - y.exponent - (scaledDown ? 0 : 1),
                {division.quotient, fraction});
}

Extended ProductWithSpecial(Extended a, Extended b) {
    Extended result;
    if (NaNOperand(a, b, result)) return result;
    const bool negative = a.Negative() != b.Negative();
    if (a.IsInfinite() || b.IsInfinite()) {
        return a.IsZero() || b.IsZero() ? Indefinite() : Extended::Infinity(negative);
    }
    if (a.IsZero() || b.IsZero()) return Extended::FromFields(negative, 0, 0);
    return FiniteProduct(Unpack(a), Unpack(b));
}

Extended QuotientWithSpecial(Extended a, Extended b) {
    Extended result;
    if (NaNOperand(a, b, result)) return result;
    const bool negative = a.Negative() != b.Negative();
    if (a.IsInfinite()) return b.IsInfinite() ? Indefinite() : Extended::Infinity(negative);
    if (b.IsInfinite()) return Extended::FromFields(negative, 0, 0);
    if (b.IsZero()) return a.IsZero() ? Indefinite() : Extended::Infinity(negative);
    if (a.IsZero()) return Extended::FromFields(negative, 0, 0);
    return FiniteQuotient(Unpack(a), Unpack(b));
}

}  // namespace

Extended operator*(Extended a, Extended b) {
    if (!BothNormal(a, b)) return ProductWithSpecial(a, b);
    return FiniteProduct(Unpack(a), Unpack(b));
}

Extended operator/(Extended a, Extended b) {
    if (!BothNormal(a, b)) return QuotientWithSpecial(a, b);
    return FiniteQuotient(Unpack(a), Unpack(b));
}

bool operator==(Extended a, Extended b) {
    if (BothNormal(a, b)) return a.SameBits(b);
    if (a.IsNaN() || b.IsNaN() || IsUnsupported(a) || IsUnsupported(b)) return false;
    if (a.IsZero() && b.IsZero()) return true;
    if (a.IsZero() || b.IsZero() || a.Negative() != b.Negative()) return false;
    if (a.IsInfinite() || b.IsInfinite()) return a.IsInfinite() && b.IsInfinite();
    const Unpacked x = Unpack(a), y = Unpack(b);
    return x.exponent == y.exponent && x.significand == y.significand;
}

bool operator<(Extended a, Extended b) {
    if (BothNormal(a, b) && a.Negative() == b.Negative()) {
        const bool below = a.BiasedExponent() != b.BiasedExponent()
                               ? a.BiasedExponent() < b.BiasedExponent()
                               : a.Significand() < b.Significand();
        return a.Negative() ? !below && !a.SameBits(b) : below;
    }
    if (a.IsNaN() || b.IsNaN() || IsUnsupported(a) || IsUnsupported(b)) return false;
    if (a.IsZero() && b.IsZero()) return false;
    if (a.IsZero()) return !b.Negative();
    if (b.IsZero()) return a.Negative();
    if (a.Negative() != b.Negative()) return a.Negative();
    // Same sign: compare magnitudes, the order reversed for negatives.
    const Extended smaller = a.Negative() ? b : a, larger = a.Negative() ? a : b;
    if (smaller.IsInfinite()) return false;
    if (larger.IsInfinite()) return true;
    const Unpacked x = Unpack(smaller), y = Unpack(larger);
    return MagnitudeBelow(x, y);
}

}  // namespace kalmur
