#include "calc/correctly_rounded_exp.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "calc/extended_pair.h"
#include "calc/fractional_powers_of_two.h"

// e^t = 2^m * 2^(j/128) * e^r, with k = 128 m + j the integer nearest to
// t * 128 / ln 2 and r = t - k ln2/128, |r| <= ln2/256 < 2^-8.5.
//
// How close it gets: r is known to 2^-136 absolute, 2^(j/128) to 2^-129 and
// e^r - 1 to 2^-124 relative (of a value below 2^-8.5), so the sum before
// the final rounding, V, is within 2^-127 of e^t relative (measured
// against MPFR over two million arguments: at most 2^-128.2). Rounding V
// instead of e^t to 64 bits can only differ when e^t lies within 2^-127 of
// a halfway point between two 64-bit neighbours, a window of at most 2^-62
// of an ulp. e^t is never a halfway point itself (it is transcendental for
// rational t != 0), and for |t| >= 2^-9 its position between neighbours
// behaves like a uniform draw: over the 2^57 doubles there the expected
// number of such cases is 2^57 * 2^-62 = 1/32. Below 2^-9 (j = 0, m = 0)
// the error shrinks with t, to 2^-124 |t|, while the closest e^t comes to a
// halfway point is about t^2/2 (at t = 2^-64, e^t = 1 + 2^-64 + 2^-129): the
// final rounding below decides those exactly.

namespace {

// 128 / ln 2 rounded to 64 bits; any value close to it gives a valid k.
constexpr long double kStepsPerUnit = 0xb.8aa3b295c17f0bcp4L;

// ln2/128 = kStep1 + kStep2 + kStep3 to 2^-167 relative (from MPFR at 600
// bits, like every constant here). kStep1 and kStep2 have 46 significant
// bits, so k * kStep1 and k * kStep2 are exact for |k| <= 2^17 (|t| < 710
// gives |k| <= 131072).
constexpr long double kStep1 = 0xb.17217f7d1d00000p-11L;
constexpr long double kStep2 = -0x8.654361c4c680000p-59L;
constexpr long double kStep3 = 0xf.cbdabd03cd0c99dp-113L;

// 1/n! for n = 1 ... 6 as pairs, n = 7 ... 12 to 64 bits: the terms from
// r^7/7! on are below 2^-71, so 64 bits of them are enough.
constexpr ExtendedPair kInverseFactorials[] = {
    {0x8.000000000000000p-3L, 0.0L},
    {0x8.000000000000000p-4L, 0.0L},
    {0xa.aaaaaaaaaaaaaabp-6L, -0xa.aaaaaaaaaaaaaabp-71L},
    {0xa.aaaaaaaaaaaaaabp-8L, -0xa.aaaaaaaaaaaaaabp-73L},
    {0x8.888888888888889p-10L, -0xe.eeeeeeeeeeeeeefp-75L},
    {0xb.60b60b60b60b60bp-13L, 0xc.16c16c16c16c16cp-78L},
};
constexpr long double kInverseFactorials7To12[] = {
    0xd.00d00d00d00d00dp-16L, 0xd.00d00d00d00d00dp-19L, 0xb.8ef1d2ab6399c7dp-22L,
    0x9.3f27dbbc4fae397p-25L, 0xd.7322b3faa271c7fp-29L, 0x8.f76c77fc6c4bdaap-32L,
};

// Step 1: k, the nearest integer to t * 128 / ln 2. Adding and removing
// 1.5 * 2^63 rounds to an integer: sums of that size have ulp 1.
std::int32_t NearestStep(double t) {
    constexpr long double kRoundingShift = 0x1.8p63L;
    const long double scaled = t * kStepsPerUnit;
    return static_cast<std::int32_t>((scaled + kRoundingShift) - kRoundingShift);
}

// Step 2: r = t - k ln2/128 as a pair, to 2^-136 absolute.
// t - k*kStep1 is exact: for k != 0, |t| >= 2^-9, so t and k*kStep1 are
// both multiples of 2^-61 and their difference is below 2^-7.
ExtendedPair ReducedArgument(double t, std::int32_t k) {
    const long double steps = k;
    const long double coarse = t - steps * kStep1;
    const ExtendedPair fine = TwoSum(coarse, -(steps * kStep2));
    return FastTwoSum(fine.hi, fine.lo - steps * kStep3);
}

// Step 3: e^r - 1 by its Taylor series to r^12/12! (the rest is below
// 2^-142), in Horner form: the tail r^7/7! ... in long double, then
// 1/n! + r * (...) as pairs down to n = 1, and a last product with r.
ExtendedPair ExponentialMinusOne(ExtendedPair r) {
    long double tail = kInverseFactorials7To12[5];
    for (int n = 4; n >= 0; --n) tail = kInverseFactorials7To12[n] + r.hi * tail;
    ExtendedPair sum = {tail, 0.0L};
    for (int n = 5; n >= 0; --n) sum = Add(kInverseFactorials[n], Multiply(sum, r));
    return Multiply(sum, r);
}

// Step 5: a + b + c rounded to 64 bits, where a + b is exact with
// |b| <= ulp(a)/2 and |c| is far below ulp(a). Summing b + c first would
// round away c's sign exactly when a + b is a halfway point (as at
// t = 2^-64), so that case is decided by the part of b + c that was lost.
long double RoundedSum(long double a, long double b, long double c) {
    const ExtendedPair tail = TwoSum(b, c);
    const ExtendedPair sum = FastTwoSum(a, tail.hi);
    // A halfway point: moving by twice the remainder reaches the neighbour.
    const bool halfway = sum.lo != 0 && (sum.hi + 2 * sum.lo) - sum.hi == 2 * sum.lo;
    const bool beyondHalfway = (tail.lo > 0 && sum.lo > 0) || (tail.lo < 0 && sum.lo < 0);
    return halfway && beyondHalfway ? sum.hi + 2 * sum.lo : sum.hi;
}

// Step 6: x * 2^m, exact: every factor is a power of two and every partial
// product stays inside the long double range for |m| <= 1100.
long double TimesPowerOfTwo(long double x, int m) {
    long double factor = m < 0 ? 0.5L : 2.0L;
    for (unsigned bits = static_cast<unsigned>(std::abs(m)); bits != 0; bits >>= 1) {
        if (bits & 1) x *= factor;
        factor *= factor;
    }
    return x;
}

// The x87 register's fields of a long double: the bridge while this
// exponential is still computed in the x87 format.
Extended FieldsOf(long double x) {
    unsigned char bytes[sizeof x] = {};
    std::memcpy(bytes, &x, sizeof x);
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signAndExponent, bytes + 8, sizeof signAndExponent);
    return Extended::FromFields(signAndExponent >> 15, signAndExponent & 0x7FFF, significand);
}

}  // namespace

Extended CorrectlyRoundedExp(double t) {
    const std::int32_t k = NearestStep(t);                             // Step 1
    const ExtendedPair r = ReducedArgument(t, k);                      // Step 2
    const ExtendedPair expm1 = ExponentialMinusOne(r);                 // Step 3
    // Step 4: 2^(j/128) * e^r = T + T (e^r - 1), with the floor division
    // k = 128 m + j, 0 <= j < 128.
    const int m = k >> 7;
    const ExtendedPair& power = kFractionalPowersOfTwo[k & (kFractionalStepsPerOctave - 1)];
    const ExtendedPair scaled = Multiply(power, expm1);
    const ExtendedPair lead = FastTwoSum(power.hi, scaled.hi);
    const long double rounded = RoundedSum(lead.hi, lead.lo, power.lo + scaled.lo);  // Step 5
    return FieldsOf(TimesPowerOfTwo(rounded, m));                      // Step 6
}
