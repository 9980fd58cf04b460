#include "calc/exponential/exp_approximation.h"

#include <cstdint>

#include "calc/exponential/exp_table.h"
#include "calc/exponential/inverse_factorials.h"

namespace kalmur {

// e^t = 2^m × 2^(j/256) × e^r, with k = 256 m + j (0 <= j < 256) the
// number of steps of ln2/256 in t, rounded down, and r = t − k ln2/256 in
// [0, ln2/256) (calc/exponential/exp_reduction.h). Everything is unsigned
// fixed point with W words; u = 2^(−64W) is the last bit of a fraction, 2u
// the last bit of the significand (one integer bit).
//
// How close it gets:
// - r is within 1.01u of t − k ln2/256 (RemainderAfter).
// - e^r − 1 = r + r² (A + r⁴ B), A = 1/2! + r/3! + r²/4! + r³/5!, B = 1/6! +
//   ... + r^(D−6)/D!, with D = 11 for two words and 22 for four (the rest
//   of the series is below 0.12u). Each Horner step adds a floored
//   coefficient and a floored product (under u each) to r times the
//   previous error, so A and B are within 2.01u; r² is within u, r⁴ within
//   1.01u, r⁴ B within 1.01u, A + r⁴ B within 3.03u, and r² (A + r⁴ B)
//   within 1.52u (its floor, 0.51 times the error of r², r² times 3.03u):
//   e^r − 1 within 1.64u.
// - 2^(j/256) is the table's 256 bits truncated: within 2u.
// - V = T + ⌊T (e^r − 1)⌋: 2u (T) + 2u (the floor) + 2 × 1.64u (T times the
//   error of e^r − 1) + 0.01u (the error of T times e^r − 1), plus 2.05u
//   for the error of r carried through V < 2.01: below 9.4u, 4.7 units of
//   the significand's last bit (measured against MPFR: 4.0). Halving V >= 2
//   makes that at most 2.35 units and 1 more for the bit shifted out.
//   kExpErrorBound = 8 leaves room.

namespace {

template <std::size_t Words>
constexpr int kSeriesTerms = Words == 2 ? 11 : kMostSeriesTerms;

template <std::size_t Words>
struct Reduction {
    std::int32_t steps;      // k
    Fixed<Words> remainder;  // r, a fraction
};

// Steps 1 and 2: k guessed, then moved by one where the guess was off. r
// may come out up to 4u above ln2/256; raising k for those would only make
// r negative by the rounding.
template <std::size_t Words>
Reduction<Words> Reduced(const ExpArgument& t) {
    const Fixed<Words> limit = Sum(LeadingWords<Words>(kStep), LastWordUnits<Words>(4));
    std::int32_t steps = StepsGuess(t);
    for (;;) {
        const Fixed<Words> r = RemainderAfter<Words>(t, steps);
        if (r[0] & kTopBit) {
            --steps;  // r < 0
        } else if (limit < r) {
            ++steps;
        } else {
            return {steps, r};
        }
    }
}

// 1/first! + r/(first + 1)! + ... + r^(last − first)/last!, in Horner form.
template <std::size_t Words>
Fixed<Words> SeriesPart(const Fixed<Words>& r, int first, int last) {
    Fixed<Words> sum = LeadingWords<Words>(kInverseFactorials[last].data());
    for (int n = last - 1; n >= first; --n) {
        sum = Sum(LeadingWords<Words>(kInverseFactorials[n].data()), MultiplyHigh(r, sum));
    }
    return sum;
}

// Step 3: e^r − 1 = r + r² (A + r⁴ B) by its Taylor series, A the terms
// 1/2! ... r³/5!, B the rest: A, B and r⁴ are independent, so the
// products do not all wait for each other.
template <std::size_t Words>
Fixed<Words> ExpMinusOne(const Fixed<Words>& r) {
    const Fixed<Words> square = MultiplyHigh(r, r);
    const Fixed<Words> fourth = MultiplyHigh(square, square);
    const Fixed<Words> low = SeriesPart(r, 2, 5);
    const Fixed<Words> high = SeriesPart(r, 6, kSeriesTerms<Words>);
    return Sum(r, MultiplyHigh(square, Sum(low, MultiplyHigh(fourth, high))));
}

}  // namespace

template <std::size_t Words>
ExpApproximation<Words> ApproximateExp(const ExpArgument& t) {
    const Reduction<Words> reduction = Reduced<Words>(t);               // Steps 1, 2
    const Fixed<Words> expMinusOne = ExpMinusOne(reduction.remainder);  // Step 3
    // Step 4: 2^(j/256) e^r = T + T (e^r − 1), in [1, 2.01).
    Fixed<Words> value = LeadingWords<Words>(kPowersOfTwo[reduction.steps & (kTableSteps - 1)]);
    const bool carry = AddTo(value, MultiplyHigh(value, expMinusOne));
    const int octaves = reduction.steps >> 8;  // floor division by 256
    if (carry) return {HalvedWithTopBit(value, true), octaves + 1};
    return {value, octaves};
}

template <std::size_t Words>
bool IsRoundingDecided(const ExpApproximation<Words>& x) {
    // The words below the kept one, against the halfway point ± the bound.
    const Fixed<Words - 1> below = LeadingWords<Words - 1>(x.significand.data() + 1);
    constexpr Fixed<Words - 1> kHalfway = Half<Words - 1>();
    constexpr Fixed<Words - 1> kBound = LastWordUnits<Words - 1>(kExpErrorBound);
    return below < Difference(kHalfway, kBound) || Sum(kHalfway, kBound) < below;
}

template <std::size_t Words>
Extended Rounded(const ExpApproximation<Words>& x) {
    const Fixed<Words - 1> below = LeadingWords<Words - 1>(x.significand.data() + 1);
    constexpr Fixed<Words - 1> kHalfway = Half<Words - 1>();
    const std::uint64_t kept = x.significand[0];
    const bool up = kHalfway < below || (below == kHalfway && (kept & 1) != 0);
    const Significand64 rounded = WithCarry(kept, up, x.exponent);
    return Extended::FromFields(
        false, static_cast<std::uint16_t>(Extended::kExponentBias + rounded.exponent),
        rounded.bits);
}

template ExpApproximation<2> ApproximateExp(const ExpArgument&);
template ExpApproximation<4> ApproximateExp(const ExpArgument&);
template bool IsRoundingDecided(const ExpApproximation<2>&);
template bool IsRoundingDecided(const ExpApproximation<4>&);
template Extended Rounded(const ExpApproximation<2>&);
template Extended Rounded(const ExpApproximation<4>&);

}  // namespace kalmur
