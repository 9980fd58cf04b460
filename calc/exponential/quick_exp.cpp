#include "calc/exponential/quick_exp.h"

#include <cstdint>

#include "calc/exponential/exp_table.h"
#include "calc/exponential/inverse_factorials.h"
#include "calc/number/uint128.h"
#include "calc/number/undecided.h"

namespace kalmur {

// e^t = 2^m × T × e^r as in the two-word way (calc/exponential/exp_approximation.cpp):
// T = 2^(j/256) from the table, k = 256 m + j, r = t − k ln2/256 in
// [0, ln2/256), below 2^-8.5 (calc/exponential/exp_reduction.h). Then,
// with units named by their size:
// - r modulo 1 in two words, from two words of ln2/256 (RemainderAfter<2,
//   2>: |k| < 2^18, so within 2^-109; the third word would cost a product
//   on every press and buy nothing the bounds below need); where k's guess
//   was one off, r falls outside [0, ln2/256) and the two-word way takes
//   over. Then r to units of 2^-72 (r × 2^72 < 2^63.5 fits a word),
//   floored: within 1.01 units.
// - h = 1/2! + r/3! + r²/4! + r³/5! + r⁴/6! + r⁵/7! in units of 2^-64 by
//   Horner, coefficients and products floored: within 3 units; the series
//   left out, r⁶/8! and on, is below 2^-66. This is the two-word way's
//   series with r held 8 bits finer than a one-word fraction would hold
//   it, which the bounds here count on.
// - e^r − 1 = r + r × ⌊r h⌋ in units of 2^-72: each floor adds a unit, r's
//   error comes through e^r ≈ 1.003 times, h's through r² < 2^-17: within
//   2.05 units of 2^-72.
// - Z = T + ⌊T (e^r − 1)⌋ in units of 2^-127, T to two words: T < 2 doubles
//   the error of e^r − 1; the table's and the product's floors add two
//   units of 2^-127: |Z − e^t/2^m| < 4.11 × 2^-72 < 2^57.05 units of 2^-127.
// Z's upper word is the 64-bit significand; the lower decides the rounding
// unless it lies within kErrorBound (2^58 units) of the halfway point.

namespace {

constexpr std::uint64_t kErrorBound = std::uint64_t{1} << 58;
constexpr Extended kUndecidedExp = Extended::FromUnsigned(kUndecided);  // +0

constexpr int kLastTerm = 7;

// 1/n! in units of 2^-64, rounded down: the first word of the series' table.
constexpr std::uint64_t InverseFactorial(int n) { return kInverseFactorials[n][0]; }

// r in units of 2^-72, rounded down, for r in [0, ln2/256).
std::uint64_t In72nds(const Fixed<2>& r) { return (r[0] << 8) | (r[1] >> 56); }

// e^r − 1 in units of 2^-72.
std::uint64_t ExpMinusOne(std::uint64_t r) {
    std::uint64_t h = InverseFactorial(kLastTerm);
    for (int n = kLastTerm - 1; n >= 2; --n) {
        h = InverseFactorial(n) + (MultiplyWide(r, h).high >> 8);  // r h in units of 2^-64
    }
    const std::uint64_t rh = MultiplyWide(r, h).high;  // units of 2^-72
    return r + (MultiplyWide(r, rh).high >> 8);
}

// ⌊T × s⌋ in units of 2^-127, for T in units of 2^-127 and s in units of 2^-72.
Fixed<2> TableTimes(const std::uint64_t* table, std::uint64_t s) {
    const UInt128 upper = MultiplyWide(table[0], s);  // units of 2^-135
    const UInt128 lower = MultiplyWide(table[1], s);  // units of 2^-199
    return Sum(Fixed<2>{upper.high >> 8, (upper.high << 56) | (upper.low >> 8)},
               Fixed<2>{0, lower.high >> 8});
}

}  // namespace

Extended QuickCorrectlyRoundedExp(const ExpArgument& t) {
    const std::int32_t steps = StepsGuess(t);
    const Fixed<2> r = RemainderAfter<2, 2>(t, steps);
    // Also r < 0, read modulo 1.
    if (!(r < LeadingWords<2>(kStep))) return kUndecidedExp;
    const std::uint64_t* table = kPowersOfTwo[steps & (kTableSteps - 1)];
    Fixed<2> z{table[0], table[1]};
    // At 2 the two-word way handles the carry.
    if (AddTo(z, TableTimes(table, ExpMinusOne(In72nds(r))))) return kUndecidedExp;
    const std::uint64_t below = z[1];
    // One comparison, which nearly always says no: a test of which side of
    // the halfway point comes first would be a coin toss for the predictor.
    if (below - (kTopBit - kErrorBound) < 2 * kErrorBound) return kUndecidedExp;
    const std::uint64_t significand = z[0] + (below > kTopBit);
    if (significand == 0) return kUndecidedExp;  // rounded up to 2
    const int octaves = steps >> 8;              // floor division by 256
    return Extended::FromFields(
        false, static_cast<std::uint16_t>(Extended::kExponentBias + octaves), significand);
}

}  // namespace kalmur
