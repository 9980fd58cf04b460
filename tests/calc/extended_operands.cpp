#include "extended_operands.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#include "calc/number/uint128.h"

namespace kalmur {

namespace {

constexpr int kBias = Extended::kExponentBias;
constexpr int kLargestExponent = Extended::kSpecialExponent - 1;  // of a finite value
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
constexpr std::uint64_t kPayloadMask = kQuietBit - 1;

// A value S × 2^(E − 16446), S in [2^63, 2^64): E is the biased exponent of
// its fields when 1 ≤ E ≤ 32766. The product of two such significands lies
// in [2^126, 2^128), so the product's E is Ea + Eb − 16383, plus one when the
// 128-bit product reaches 2^127.
constexpr int kProductExponentOffset = kBias;
// A quotient of significands lies in (1/2, 2): its E is Ea − Eb + 16383,
// minus one when the dividend's significand is the smaller.
constexpr int kQuotientExponentOffset = kBias;
// Draws before a construction that needs luck gives up; each succeeds in
// about a third of them.
constexpr int kAttempts = 100;

// The inverse of an odd number modulo 2^64, by Newton's iteration: each step
// doubles the bits that are right, and a × a ≡ 1 (mod 8) gives the first 3.
std::uint64_t InverseModulo64(std::uint64_t odd) {
    std::uint64_t inverse = odd;
    for (int step = 0; step < 5; ++step) inverse *= 2 - odd * inverse;
    return inverse;
}

constexpr std::uint64_t LowBits(int count) {
    return count >= 64 ? kAllOnes : (std::uint64_t{1} << count) - 1;
}

// The fields of a finite value with significand S (integer bit set) and
// biased exponent E, brought into range: above the largest exponent the
// largest is taken; below 1 the value becomes subnormal, S shifted right
// (never further than to the smallest subnormal).
Extended Placed(bool negative, int biasedExponent, std::uint64_t significand) {
    if (biasedExponent > kLargestExponent) biasedExponent = kLargestExponent;
    if (biasedExponent >= 1) {
        return Extended::FromFields(negative, static_cast<std::uint16_t>(biasedExponent),
                                    significand);
    }
    const int shift = 1 - biasedExponent;
    return Extended::FromFields(negative, 0, shift >= 63 ? 1 : significand >> shift);
}

}  // namespace

template <typename Result, std::size_t N>
Result ExtendedOperands::Draw(const Weighted<Result> (&kinds)[N]) {
    int total = 0;
    for (const auto& kind : kinds) total += kind.weight;
    int pick = static_cast<int>(Below(static_cast<std::uint64_t>(total)));
    for (const auto& kind : kinds) {
        if (pick < kind.weight) return kind.make(*this);
        pick -= kind.weight;
    }
    return kinds[0].make(*this);
}

// ---- single values -------------------------------------------------------

std::uint64_t ExtendedOperands::Significand() {
    static constexpr Weighted<std::uint64_t> kPatterns[] = {
        {40, [](ExtendedOperands& o) { return Extended::kIntegerBit | o.Bits(); }},
        {5, [](ExtendedOperands&) { return kAllOnes; }},
        {5, [](ExtendedOperands&) { return Extended::kIntegerBit; }},
        {3, [](ExtendedOperands&) { return Extended::kIntegerBit | 1; }},
        {3, [](ExtendedOperands&) { return kAllOnes - 1; }},
        // m significant bits, the last one set: the products of two of them
        // with m1 + m2 = 65 are exact ties.
        {20,
         [](ExtendedOperands& o) {
             const int bits = o.Between(1, 64);
             const std::uint64_t top = (Extended::kIntegerBit | o.Bits()) & ~LowBits(64 - bits);
             return top | std::uint64_t{1} << (64 - bits);
         }},
        {8,
         [](ExtendedOperands& o) {
             std::uint64_t sparse = Extended::kIntegerBit;
             for (int bit = o.Between(1, 3); bit > 0; --bit) {
                 sparse |= std::uint64_t{1} << o.Below(63);
             }
             return sparse;
         }},
        // Runs of ones at the bottom or at the top: carries a long way.
        {8, [](ExtendedOperands& o) { return Extended::kIntegerBit | LowBits(o.Between(1, 63)); }},
        {8, [](ExtendedOperands& o) { return ~LowBits(o.Between(0, 63)); }},
    };
    return Draw(kPatterns);
}

std::uint16_t ExtendedOperands::Exponent() {
    static constexpr Weighted<int> kRanges[] = {
        {20, [](ExtendedOperands& o) { return o.Between(1, kLargestExponent); }},
        {50, [](ExtendedOperands& o) { return o.Between(kBias - 70, kBias + 70); }},
        {15, [](ExtendedOperands& o) { return o.Between(1, 130); }},
        {15,
         [](ExtendedOperands& o) { return o.Between(kLargestExponent - 130, kLargestExponent); }},
    };
    return static_cast<std::uint16_t>(Draw(kRanges));
}

Extended ExtendedOperands::WithExponent(int biasedExponent) {
    const bool negative = Coin();
    return Placed(negative, biasedExponent, Significand());
}

Extended ExtendedOperands::Finite() {
    static constexpr Weighted<Extended> kKinds[] = {
        {85, [](ExtendedOperands& o) { return o.WithExponent(o.Exponent()); }},
        {8,
         [](ExtendedOperands& o) {
             const bool negative = o.Coin();
             const std::uint64_t significand = o.Significand();
             return Extended::FromFields(negative, 0, significand >> o.Between(1, 63));
         }},
        {4, [](ExtendedOperands& o) { return Extended::FromFields(o.Coin(), 0, 0); }},
        {3,
         [](ExtendedOperands& o) {
             static constexpr Extended kBoundaries[] = {
                 Extended::FromFields(false, 0, 1),                        // smallest subnormal
                 Extended::FromFields(false, 0, kAllOnes >> 1),            // largest subnormal
                 Extended::FromFields(false, 1, Extended::kIntegerBit),    // smallest normal
                 Extended::FromFields(false, kLargestExponent, kAllOnes),  // largest finite
             };
             const Extended boundary = kBoundaries[o.Below(4)];
             return o.Coin() ? boundary.Negated() : boundary;
         }},
    };
    return Draw(kKinds);
}

// ∞, NaNs quiet and signalling with payloads drawn often from a handful of
// values (so that two NaNs share one), and the indefinite NaN.
Extended ExtendedOperands::Special() {
    static constexpr Weighted<Extended> kKinds[] = {
        {30, [](ExtendedOperands& o) { return Extended::Infinity(o.Coin()); }},
        {30,
         [](ExtendedOperands& o) {
             const std::uint64_t payload = o.Coin() ? o.Bits() & kPayloadMask : o.Below(4);
             return Extended::FromFields(o.Coin(), Extended::kSpecialExponent,
                                         Extended::kIntegerBit | kQuietBit | payload);
         }},
        {30,
         [](ExtendedOperands& o) {
             std::uint64_t payload = o.Coin() ? o.Bits() & kPayloadMask : 1 + o.Below(3);
             if (payload == 0) payload = 1;  // a zero payload would be ∞
             return Extended::FromFields(o.Coin(), Extended::kSpecialExponent,
                                         Extended::kIntegerBit | payload);
         }},
        {10,
         [](ExtendedOperands&) {
             return Extended::FromFields(true, Extended::kSpecialExponent,
                                         Extended::kIntegerBit | kQuietBit);
         }},
    };
    return Draw(kKinds);
}

// Unnormals (pseudo-zeros among them), pseudo-denormals, pseudo-infinities
// and pseudo-NaNs.
Extended ExtendedOperands::Noncanonical() {
    static constexpr Weighted<Extended> kKinds[] = {
        {40,
         [](ExtendedOperands& o) {
             const std::uint64_t significand = o.Coin() ? o.Bits() >> 1 : 0;
             const bool negative = o.Coin();
             return Extended::FromFields(negative, o.Exponent(), significand);
         }},
        {30,
         [](ExtendedOperands& o) {
             const bool negative = o.Coin();
             return Extended::FromFields(negative, 0, Extended::kIntegerBit | o.Bits());
         }},
        {30,
         [](ExtendedOperands& o) {
             const std::uint64_t significand = o.Coin() ? o.Bits() >> 1 : 0;
             return Extended::FromFields(o.Coin(), Extended::kSpecialExponent, significand);
         }},
    };
    return Draw(kKinds);
}

Extended ExtendedOperands::Any() {
    static constexpr Weighted<Extended> kKinds[] = {
        {880, [](ExtendedOperands& o) { return o.Finite(); }},
        {115, [](ExtendedOperands& o) { return o.Special(); }},
        {5, [](ExtendedOperands& o) { return o.Noncanonical(); }},
    };
    return Draw(kKinds);
}

// ---- pairs for sums and comparisons --------------------------------------

OperandPair ExtendedOperands::IndependentPair() { return {Any(), Any()}; }

// b's exponent a fixed distance from a's: how far the smaller operand is
// shifted before it is added, and with opposite signs how much cancels.
OperandPair ExtendedOperands::AlignedPair() {
    static constexpr int kDistances[] = {0,  0,   0,  1,   -1, 2,   -2,  63,  -63,
                                         64, -64, 65, -65, 66, -66, 200, -200};
    constexpr int kCount = sizeof kDistances / sizeof kDistances[0];
    const Extended a = Finite();
    const int aExponent = a.BiasedExponent() == 0 ? 1 : a.BiasedExponent();
    const int distance = Coin() ? kDistances[Below(kCount)] : Between(-70, 70);
    return {a, WithExponent(aExponent + distance)};
}

// b differs from a in a few low bits: the difference cancels all but those.
OperandPair ExtendedOperands::NearlyEqualPair() {
    static constexpr int kDifferingBits[] = {0, 1, 2, 3, 16, 40, 62};
    const Extended a = Finite();
    const std::uint64_t flip = Bits() & LowBits(kDifferingBits[Below(7)]);
    const Extended b = Extended::FromFields(Coin(), a.BiasedExponent(), a.Significand() ^ flip);
    return {a, b};
}

// Both operands near the bottom of the range (subnormal sums and
// differences) or near its top (sums that overflow).
OperandPair ExtendedOperands::ExtremePair() {
    if (Coin()) return {WithExponent(Between(-64, 70)), WithExponent(Between(-64, 70))};
    return {WithExponent(Between(kLargestExponent - 3, kLargestExponent)),
            WithExponent(Between(kLargestExponent - 70, kLargestExponent))};
}

OperandPair ExtendedOperands::IdenticalPair() {
    const Extended a = Any();
    return {a, Coin() ? a : a.Negated()};
}

OperandPair ExtendedOperands::ForSum() {
    static constexpr Weighted<OperandPair> kKinds[] = {
        {15, [](ExtendedOperands& o) { return o.IndependentPair(); }},
        {40, [](ExtendedOperands& o) { return o.AlignedPair(); }},
        {20, [](ExtendedOperands& o) { return o.NearlyEqualPair(); }},
        {15, [](ExtendedOperands& o) { return o.ExtremePair(); }},
        {10, [](ExtendedOperands& o) { return o.IdenticalPair(); }},
    };
    return Draw(kKinds);
}

// ---- pairs for products and quotients ------------------------------------

// The biased exponent a result should have: deep in the subnormals (−63 is
// half the smallest subnormal), at the boundary to the normal range, at the
// overflow threshold, or ordinary.
int ExtendedOperands::ResultExponent() {
    static constexpr Weighted<int> kZones[] = {
        {35, [](ExtendedOperands& o) { return o.Between(-70, 3); }},
        {20,
         [](ExtendedOperands& o) { return o.Between(kLargestExponent - 2, kLargestExponent + 2); }},
        {45, [](ExtendedOperands& o) { return o.Between(kBias - 70, kBias + 70); }},
    };
    return Draw(kZones);
}

// a's exponent drawn where b's can make the result's exponent `target`.
OperandPair ExtendedOperands::ProductAtExponent() {
    const int target = ResultExponent();
    const int sum = target + kProductExponentOffset;  // Ea + Eb
    const int aExponent =
        Between(std::max(1, sum - kLargestExponent), std::min(kLargestExponent, sum - 1));
    return {WithExponent(aExponent), WithExponent(sum - aExponent)};
}

// One operand a power of two: the product or quotient is the other operand
// rescaled, rounded only where it lands among the subnormals.
OperandPair ExtendedOperands::ScaledByPowerOfTwo() {
    const Extended a = WithExponent(Exponent());
    static constexpr int kTargets[] = {
        -64, -63, -62, -1, 0, 1, kLargestExponent, kLargestExponent + 1};
    const int target = Coin() ? kTargets[Below(8)] : Between(-70, 3);
    const Extended power =
        Placed(Coin(), target - a.BiasedExponent() + kProductExponentOffset, Extended::kIntegerBit);
    return {a, power};
}

// Significands whose 128-bit product has its rounding bit (bit 63 + zeros)
// set and d = −2 … 2 below it: exact ties for d = 0, just below or above
// otherwise. With `zeros` trailing zeros in a's significand the product has
// 64 − zeros significant bits before the tie, so its exponent is placed
// where the result is subnormal with exactly those bits (1 − zeros).
OperandPair ExtendedOperands::ProductNearTie() {
    // a keeps 8 odd bits at least: with fewer, no b may bring the product
    // up to 2^127.
    const int zeros = Coin() ? 0 : Between(1, 56);
    const std::uint64_t belowTie = std::uint64_t{1} << 63;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::int64_t d = static_cast<std::int64_t>(Below(5)) - 2;
        const std::uint64_t oddA =
            (Bits() | 1 | std::uint64_t{1} << (63 - zeros)) & LowBits(64 - zeros);
        const std::uint64_t b = (belowTie + static_cast<std::uint64_t>(d)) * InverseModulo64(oddA);
        if (b < Extended::kIntegerBit) continue;
        if (MultiplyWide(oddA, b).high < std::uint64_t{1} << (63 - zeros)) continue;
        // The product reaches 2^127, so its E is Ea + Eb − 16382.
        const int target = zeros == 0 ? std::max(1, ResultExponent()) : 1 - zeros;
        const int sum = target + kProductExponentOffset - 1;
        const int aExponent =
            Between(std::max(1, sum - kLargestExponent), std::min(kLargestExponent, sum - 1));
        return {Extended::FromFields(Coin(), static_cast<std::uint16_t>(aExponent), oddA << zeros),
                Extended::FromFields(Coin(), static_cast<std::uint16_t>(sum - aExponent), b)};
    }
    return ProductAtExponent();
}

OperandPair ExtendedOperands::ForProduct() {
    static constexpr Weighted<OperandPair> kKinds[] = {
        {15, [](ExtendedOperands& o) { return o.IndependentPair(); }},
        {35, [](ExtendedOperands& o) { return o.ProductAtExponent(); }},
        {25, [](ExtendedOperands& o) { return o.ProductNearTie(); }},
        {15, [](ExtendedOperands& o) { return o.ScaledByPowerOfTwo(); }},
        {10, [](ExtendedOperands& o) { return o.ExtremePair(); }},
    };
    return Draw(kKinds);
}

OperandPair ExtendedOperands::QuotientAtExponent() {
    const int target = ResultExponent();
    const int difference = target - kQuotientExponentOffset;  // Ea − Eb
    const int aExponent = Between(std::max(1, difference + 1),
                                  std::min(kLargestExponent, difference + kLargestExponent));
    return {WithExponent(aExponent), WithExponent(aExponent - difference)};
}

// A quotient a ÷ b within d × 2^-64 units in the last place of a halfway
// point (a quotient is never exactly on one): with t = u × 2^zeros, u odd,
// b is solved from b × t ≡ −d × 2^zeros (mod 2^64) and a = (b × (2^64 + t) +
// d × 2^zeros) / 2^64 is an integer, so a / b = (2^64 + t) / 2^64 + a tiny
// d-sized rest. (2^64 + t) / 2^64 is halfway between two values of
// 64 − zeros bits, and its exponent is placed where the result has them.
OperandPair ExtendedOperands::QuotientNearTie() {
    const int zeros = Coin() ? 0 : Between(1, 61);  // d × 2^zeros fits in 64 bits
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::int64_t sign = Coin() ? 1 : -1;
        const std::int64_t d = sign * static_cast<std::int64_t>(1 + Below(3));
        const std::uint64_t u = (Bits() | 1) & LowBits(64 - zeros);
        const std::uint64_t t = u << zeros;
        const std::uint64_t solved =
            (static_cast<std::uint64_t>(-d) * InverseModulo64(u)) & LowBits(64 - zeros);
        const std::uint64_t b =
            zeros == 0 ? solved : solved | (Bits() & ~LowBits(64 - zeros)) | Extended::kIntegerBit;
        if (b < Extended::kIntegerBit) continue;
        const UInt128 bt = MultiplyWide(b, t);
        const std::uint64_t carry = d > 0 ? 1 : 0;     // from bt.low + d × 2^zeros
        if (bt.high + carry > kAllOnes - b) continue;  // a would not fit
        const std::uint64_t a = b + bt.high + carry;
        // a ≥ b: the quotient lies in [1, 2), its E is Ea − Eb + 16383.
        const int target = zeros == 0 ? std::max(1, ResultExponent()) : 1 - zeros;
        const int difference = target - kQuotientExponentOffset;
        const int aExponent = Between(std::max(1, difference + 1),
                                      std::min(kLargestExponent, difference + kLargestExponent));
        return {
            Extended::FromFields(Coin(), static_cast<std::uint16_t>(aExponent), a),
            Extended::FromFields(Coin(), static_cast<std::uint16_t>(aExponent - difference), b)};
    }
    return QuotientAtExponent();
}

// a = b × c exactly (their odd parts have at most 64 bits together): the
// quotient c has no rest to round, unless it lands among the subnormals.
OperandPair ExtendedOperands::ExactQuotient() {
    const int cBits = Between(1, 63);
    const std::uint64_t c = (Bits() | 1 | std::uint64_t{1} << (cBits - 1)) & LowBits(cBits);
    const std::uint64_t b = (Bits() | 1 | std::uint64_t{1} << (63 - cBits)) & LowBits(64 - cBits);
    const std::uint64_t a = b * c;
    const auto normalized = [](std::uint64_t value) { return value << std::countl_zero(value); };
    const int target = ResultExponent();
    const int difference = target - kQuotientExponentOffset;
    const int aExponent = Between(std::max(1, difference + 1),
                                  std::min(kLargestExponent, difference + kLargestExponent));
    return {Placed(Coin(), aExponent, normalized(a)),
            Placed(Coin(), aExponent - difference, normalized(b))};
}

OperandPair ExtendedOperands::ForQuotient() {
    static constexpr Weighted<OperandPair> kKinds[] = {
        {15, [](ExtendedOperands& o) { return o.IndependentPair(); }},
        {30, [](ExtendedOperands& o) { return o.QuotientAtExponent(); }},
        {25, [](ExtendedOperands& o) { return o.QuotientNearTie(); }},
        {10, [](ExtendedOperands& o) { return o.ExactQuotient(); }},
        {10,
         [](ExtendedOperands& o) {
             // a ÷ 2^k rescales a: the power's exponent mirrored.
             const OperandPair scaled = o.ScaledByPowerOfTwo();
             const int mirrored = 2 * kBias - scaled.b.BiasedExponent();
             return OperandPair{scaled.a,
                                Placed(scaled.b.Negative(), mirrored, Extended::kIntegerBit)};
         }},
        {10, [](ExtendedOperands& o) { return o.ExtremePair(); }},
    };
    return Draw(kKinds);
}

// ---- single operands for the conversions ---------------------------------

// Values around the double's range: its smallest subnormal 2^-1074, its
// subnormals, its smallest normal 2^-1022, its overflow threshold 2^1024;
// half the time with the 11 bits a double drops set to a tie or next to one.
Extended ExtendedOperands::ToDoubleEdge() {
    static constexpr int kBands[][2] = {
        {-1078, -1072}, {-1074, -1022}, {-1024, -1021}, {1022, 1025}, {-10, 10}};
    static constexpr std::uint64_t kDroppedBits[] = {0x400, 0x3FF, 0x401, 0x7FF, 0x000, 0x001};
    const auto& band = kBands[Below(5)];
    std::uint64_t significand = Significand();
    if (Coin()) significand = (significand & ~LowBits(11)) | kDroppedBits[Below(6)];
    const bool negative = Coin();
    return Placed(negative, kBias + Between(band[0], band[1]), significand);
}

Extended ExtendedOperands::ForToDouble() {
    static constexpr Weighted<Extended> kKinds[] = {
        {20, [](ExtendedOperands& o) { return o.Any(); }},
        {80, [](ExtendedOperands& o) { return o.ToDoubleEdge(); }},
    };
    return Draw(kKinds);
}

// Values between 2^-3 and 2^65: with fractional bits, or already integers.
Extended ExtendedOperands::NearInteger() { return WithExponent(kBias + Between(-3, 65)); }

// n + 1/2 for an n of `integerBits` bits, or one unit in the last place
// below or above it.
Extended ExtendedOperands::NearHalf() {
    const int integerBits = Between(0, 63);
    const std::uint64_t half = std::uint64_t{1} << (63 - integerBits);
    const std::uint64_t integerPart =
        integerBits == 0 ? 0 : (Bits() | Extended::kIntegerBit) & ~LowBits(64 - integerBits);
    const std::uint64_t significand =
        (integerPart | half) + static_cast<std::uint64_t>(static_cast<std::int64_t>(Below(3)) - 1);
    const int exponent = kBias + integerBits - 1;
    if (significand < Extended::kIntegerBit) {  // 1/2 − 2^-65
        return Extended::FromFields(Coin(), static_cast<std::uint16_t>(exponent - 1), kAllOnes);
    }
    return Extended::FromFields(Coin(), static_cast<std::uint16_t>(exponent), significand);
}

Extended ExtendedOperands::ForRounding() {
    static constexpr Weighted<Extended> kKinds[] = {
        {15, [](ExtendedOperands& o) { return o.Any(); }},
        {45, [](ExtendedOperands& o) { return o.NearInteger(); }},
        {40, [](ExtendedOperands& o) { return o.NearHalf(); }},
    };
    return Draw(kKinds);
}

std::uint64_t ExtendedOperands::DoubleBits() {
    constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
    constexpr std::uint64_t kFraction = LowBits(52);
    constexpr std::uint64_t kInfinity = std::uint64_t{0x7FF} << 52;
    constexpr std::uint64_t kDoubleQuietBit = std::uint64_t{1} << 51;
    static constexpr Weighted<std::uint64_t> kKinds[] = {
        {30, [](ExtendedOperands& o) { return o.Bits(); }},
        {30,
         [](ExtendedOperands& o) {
             const std::uint64_t exponent =
                 static_cast<std::uint64_t>(o.Between(1023 - 60, 1023 + 60));
             return exponent << 52 | (o.Bits() & kFraction);
         }},
        {10,
         [](ExtendedOperands& o) {
             const std::uint64_t fraction = o.Bits() & kFraction;
             return fraction >> o.Below(52);
         }},
        {5, [](ExtendedOperands&) { return std::uint64_t{0}; }},
        {5, [](ExtendedOperands&) { return kInfinity; }},
        {5,
         [](ExtendedOperands& o) {
             return kInfinity | kDoubleQuietBit | (o.Bits() & (kDoubleQuietBit - 1));
         }},
        {5, [](ExtendedOperands& o) { return kInfinity | (1 + o.Below(kDoubleQuietBit - 1)); }},
        {10,
         [](ExtendedOperands& o) {
             static constexpr std::uint64_t kBoundaries[] = {1, kFraction, kFraction + 1,
                                                             kInfinity - 1};
             return kBoundaries[o.Below(4)];
         }},
    };
    const std::uint64_t sign = Coin() ? kSign : 0;
    return sign | (Draw(kKinds) & ~kSign);
}

std::uint64_t ExtendedOperands::Unsigned() {
    static constexpr Weighted<std::uint64_t> kKinds[] = {
        {60,
         [](ExtendedOperands& o) {
             const std::uint64_t bits = o.Bits();
             return bits >> o.Below(64);
         }},
        {15, [](ExtendedOperands& o) { return std::uint64_t{1} << o.Below(64); }},
        {15, [](ExtendedOperands& o) { return LowBits(o.Between(1, 64)); }},
        {10,
         [](ExtendedOperands& o) {
             static constexpr std::uint64_t kBoundaries[] = {0, kAllOnes, Extended::kIntegerBit + 1,
                                                             kAllOnes - 1};
             return kBoundaries[o.Below(4)];
         }},
    };
    return Draw(kKinds);
}

bool IsCanonical(Extended value) {
    const bool integerBit = (value.Significand() & Extended::kIntegerBit) != 0;
    return integerBit == (value.BiasedExponent() != 0);
}

// ---- printing ------------------------------------------------------------

std::string HexFields(Extended value) {
    char text[48];
    std::snprintf(text, sizeof text, "{%c, 0x%04X, 0x%016llX}", value.Negative() ? '-' : '+',
                  static_cast<unsigned>(value.BiasedExponent()),
                  static_cast<unsigned long long>(value.Significand()));
    return text;
}

std::string HexBits(double value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llX",
                  static_cast<unsigned long long>(__builtin_bit_cast(std::uint64_t, value)));
    return text;
}

}  // namespace kalmur
