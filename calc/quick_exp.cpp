#include "calc/quick_exp.h"

#include <array>
#include <cstdint>

#include "calc/exp_argument.h"
#include "calc/exp_table.h"
#include "calc/wide_product.h"

// e^t = 2^m × T × e^r as in the two-word way (calc/exp_approximation.cpp):
// T = 2^(j/256) from the table, k = 256 m + j, r = t − k ln2/256 in
// [0, ln2/256), below 2^-8.47. Then, with units named by their size:
// - r modulo 1 in units of 2^-128, from t's fraction (exact) and k ln2/256
//   from two words of ln2/256 (|k| < 2^18, so within 2^-109); where k's
//   guess was one off, r falls outside [0, ln2/256) and the two-word way
//   takes over. Then r to units of 2^-72 (r × 2^72 < 2^63.6 fits a word),
//   floored: within 1.01 units.
// - h = 1/2! + r/3! + r²/4! + r³/5! + r⁴/6! + r⁵/7! in units of 2^-64 by
//   Horner, coefficients and products floored: within 3 units; the series
//   left out, r⁶/8! and on, is below 2^-66.
// - e^r − 1 = r + r × ⌊r h⌋ in units of 2^-72: each floor adds a unit, r's
//   error comes through e^r ≈ 1.003 times, h's through r² < 2^-16.9: within
//   2.05 units of 2^-72.
// - Z = T + ⌊T (e^r − 1)⌋ in units of 2^-127, T to two words: T < 2 doubles
//   the error of e^r − 1; the table's and the product's floors add two
//   units of 2^-127: |Z − e^t/2^m| < 4.11 × 2^-72 < 2^57.05 units of 2^-127.
// Z's upper word is the 64-bit significand; the lower decides the rounding
// unless it lies within kErrorBound (2^58 units) of the halfway point.

namespace {

constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
constexpr std::uint64_t kErrorBound = std::uint64_t{1} << 58;
constexpr Extended kUndecided{};

// 2^64/n!, floored, for n = 2 ... 7: twice 2^63/n! and what its remainder adds.
constexpr int kLastTerm = 7;
constexpr std::array<std::uint64_t, kLastTerm + 1> kInverseFactorials = [] {
    std::array<std::uint64_t, kLastTerm + 1> table{};
    std::uint64_t factorial = 1;
    for (int n = 2; n <= kLastTerm; ++n) {
        factorial *= static_cast<std::uint64_t>(n);
        table[n] = ((kHalf / factorial) << 1) + ((kHalf % factorial) << 1) / factorial;
    }
    return table;
}();

// r = t − k ln2/256 in units of 2^-72, or kNoRemainder where the guess of
// k was one off.
constexpr std::uint64_t kNoRemainder = ~std::uint64_t{0};

std::uint64_t RemainderIn72nds(const ExpArgument& t, std::int32_t steps) {
    const std::uint64_t count = static_cast<std::uint64_t>(steps < 0 ? -steps : steps);
    // count × ln2/256 modulo 1: the first product's upper word is whole.
    const WideProduct first = MultiplyWide(count, kStep[0]);
    const WideProduct second = MultiplyWide(count, kStep[1]);
    const Fixed<2> multiple{first.low + second.high, second.low};
    const Fixed<2> magnitude = FractionOf<2>(t);
    const Fixed<2> r = t.negative ? Difference(multiple, magnitude) : Difference(magnitude, multiple);
    if (!(r < Fixed<2>{kStep[0], kStep[1]})) return kNoRemainder;  // also r < 0, read modulo 1
    return (r[0] << 8) | (r[1] >> 56);
}

// e^r − 1 in units of 2^-72.
std::uint64_t ExpMinusOne(std::uint64_t r) {
    std::uint64_t h = kInverseFactorials[kLastTerm];
    for (int n = kLastTerm - 1; n >= 2; --n) {
        h = kInverseFactorials[n] + (MultiplyWide(r, h).high >> 8);  // r h in units of 2^-64
    }
    const std::uint64_t rh = MultiplyWide(r, h).high;                // units of 2^-72
    return r + (MultiplyWide(r, rh).high >> 8);
}

// ⌊T × s⌋ in units of 2^-127, for T in units of 2^-127 and s in units of 2^-72.
Fixed<2> TableTimes(const std::uint64_t* table, std::uint64_t s) {
    const WideProduct upper = MultiplyWide(table[0], s);  // units of 2^-135
    const WideProduct lower = MultiplyWide(table[1], s);  // units of 2^-199
    return Sum(Fixed<2>{upper.high >> 8, (upper.high << 56) | (upper.low >> 8)},
               Fixed<2>{0, lower.high >> 8});
}

}  // namespace

Extended QuickCorrectlyRoundedExp(double t) {
    const ExpArgument argument = Decoded(t);
    const std::int32_t steps = StepsGuess(argument);
    const std::uint64_t r = RemainderIn72nds(argument, steps);
    if (r == kNoRemainder) return kUndecided;
    const std::uint64_t* table = kPowersOfTwo[steps & (kTableSteps - 1)];
    Fixed<2> z{table[0], table[1]};
    // At 2 the two-word way handles the carry.
    if (AddTo(z, TableTimes(table, ExpMinusOne(r)))) return kUndecided;
    const std::uint64_t below = z[1];
    // One comparison, which nearly always says no: a test of which side of
    // the halfway point comes first would be a coin toss for the predictor.
    if (below - (kHalf - kErrorBound) < 2 * kErrorBound) return kUndecided;
    const std::uint64_t significand = z[0] + (below > kHalf);
    if (significand == 0) return kUndecided;  // rounded up to 2
    const int octaves = steps >> 8;  // floor division by 256
    return Extended::FromFields(false, static_cast<std::uint16_t>(Extended::kExponentBias + octaves),
                                significand);
}
