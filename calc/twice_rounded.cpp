#include "calc/twice_rounded.h"

#include <algorithm>
#include <bit>

#include "calc/wide_product.h"

namespace {

constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t kImplicitBit = std::uint64_t{1} << 52;
constexpr int kSpecialExponent = 0x7FF;
constexpr int kExponentOffset = 1023 + 52;  // of the significand as an integer

// A non-negative integer below 2^128.
struct Bits128 {
    std::uint64_t high;
    std::uint64_t low;
};

int BitLength(Bits128 x) {
    return x.high != 0 ? 128 - std::countl_zero(x.high) : 64 - std::countl_zero(x.low);
}

// For shifts that lose no bit (the caller checks the lengths).
Bits128 ShiftedLeft(Bits128 x, int count) {
    if (count == 0) return x;
    if (count >= 64) return {x.low << (count - 64), 0};
    return {(x.high << count) | (x.low >> (64 - count)), x.low << count};
}

bool operator<(Bits128 a, Bits128 b) { return a.high < b.high || (a.high == b.high && a.low < b.low); }

Bits128 Distance(Bits128 a, Bits128 b) {
    if (a < b) std::swap(a, b);
    return {a.high - b.high - (a.low < b.low), a.low - b.low};
}

// 1023 x, for x below 2^118.
Bits128 Times1023(Bits128 x) {
    const Bits128 shifted = ShiftedLeft(x, 10);
    return Distance(shifted, x);
}

}  // namespace

std::optional<std::uint64_t> TwiceRoundedQuotient(double candidate, std::uint64_t numerator,
                                                  int scale, std::uint64_t denominator) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(candidate);
    const int biasedExponent = static_cast<int>((bits >> 52) & kSpecialExponent);
    const std::uint64_t fraction = bits & kFractionMask;
    if (biasedExponent == 0 || biasedExponent == kSpecialExponent || fraction == 0) {
        return std::nullopt;
    }
    // |candidate| = significand × 2^exponent, and 2^exponent its last bit:
    // (v − |candidate|) / 2^exponent
    //   = (numerator × 2^(scale − exponent) − significand × denominator) / denominator.
    // The two terms are brought to one scale, the smaller power of two
    // shifted up; the distance is then compared with the denominator at
    // that scale.
    const int shift = scale - (biasedExponent - kExponentOffset);
    Bits128 value{0, numerator};
    const WideProduct product = MultiplyWide(fraction | kImplicitBit, denominator);
    Bits128 reference{product.high, product.low};
    // Lengths first: a term more than twice the other is far from it, and
    // no shift below may lose a bit (reference stays below 2^117, value 2^64).
    if (shift >= 0) {
        if (BitLength(value) + shift > BitLength(reference) + 1) return std::nullopt;
        value = ShiftedLeft(value, shift);
    } else {
        if (BitLength(reference) - shift > BitLength(value) + 1) return std::nullopt;
        reference = ShiftedLeft(reference, -shift);
    }
    const Bits128 distance = Distance(value, reference);
    // The last bit at this scale: below 2^76, as −shift <= 12 here.
    const Bits128 lastBit = ShiftedLeft({0, denominator}, std::max(-shift, 0));
    if (!(distance < lastBit)) return std::nullopt;
    // distance < (1/2 − 2^-11) lastBit, times 2^11.
    if (!(ShiftedLeft(distance, 11) < Times1023(lastBit))) return std::nullopt;
    return bits;
}
