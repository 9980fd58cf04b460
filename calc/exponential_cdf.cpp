// ExponentialCdf: t = −X/λ, its exponential, and 1 − e^t, each step with a
// 64-bit significand and rounded to a double where the calculation always
// rounded it.

#include "calc/exponential_cdf.h"

#include <cmath>

#include "calc/exponential/range_checked_exp.h"
#include "calc/number/double_bits.h"
#include "calc/number/extended.h"
#include "calc/number/twice_rounded.h"
#include "platform/fault_map.h"

namespace kalmur {
namespace {

// t = (0 - X) / lambda with a 64-bit significand, for X > 0, raising the
// faults the division meets.
Extended ExponentArgument(double lambda, double x) {
    if (lambda == 0.0 && std::isfinite(x)) RaiseFault(kFaultFloatDivideByZero);
    if (std::isinf(x) && std::isinf(lambda)) RaiseFault(kFaultInvalidOperation);
    // Kept: the quotient is λ's NaN with its sign, whatever X is
    // (tests/calc/exponential_cdf_test.cpp: "lambda's NaN, sign set, wins over X = +inf").
    if (std::isnan(lambda)) return Extended(lambda);
    return (Extended(0.0) - Extended(x)) / Extended(lambda);
}

// Rounds t to a double. Kept: a finite t beyond the double range is the
// overflow fault, one below it becomes ±0 without one
// (tests/calc/exponential_cdf_test.cpp: Cdf.RaisesTheDivisionFaults,
// "t too small for a double becomes -0 without a fault").
double RoundedToDouble(Extended t) {
    const double rounded = t.ToDouble();
    if (std::isinf(rounded) && !t.IsInfinite()) RaiseFault(kFaultFloatOverflow);
    return rounded;
}

// |t| by the hardware's division, for normal X > 0 and λ, where that is
// shown to be the twice-rounded quotient (nearly always); else kUndecided.
std::uint64_t QuickQuotientMagnitude(double lambda, double x) {
    if (!std::isnormal(lambda) || !std::isnormal(x)) return kUndecided;
    const NormalDouble dividend = DecodedNormal(x), divisor = DecodedNormal(lambda);
    return TwiceRoundedQuotient(x / std::fabs(lambda), dividend.significand,
                                dividend.exponent - divisor.exponent, divisor.significand);
}

double ExponentArgumentAsDouble(double lambda, double x) {
    const std::uint64_t magnitude = QuickQuotientMagnitude(lambda, x);
    if (magnitude == kUndecided) return RoundedToDouble(ExponentArgument(lambda, x));
    const double t = DoubleOf(magnitude);
    return std::signbit(lambda) ? t : -t;
}

// 1 − e with a 64-bit significand, rounded to a double: for e in (0, 1),
// nearly every case, in integers at once.
double Complement(Extended e) {
    const std::uint64_t bits = TwiceRoundedComplement(e);
    if (bits != kUndecided) return DoubleOf(bits);
    return (Extended(1.0) - e).ToDouble();
}

// P with a 64-bit significand, rounded to a double.
double Probability(double lambda, double x) {
    // Kept: the ordered comparison with 0 is the invalid-operation fault for
    // a NaN (tests/calc/exponential_cdf_test.cpp: Cdf.RaisesTheDivisionFaults).
    if (std::isnan(x)) RaiseFault(kFaultInvalidOperation);
    if (!(x > 0.0)) return 0.0;
    const double t = ExponentArgumentAsDouble(lambda, x);
    return Complement(Exponential(t));
}

}  // namespace
}  // namespace kalmur

std::uint64_t ExponentialCdfBits(std::uint64_t lambdaBits, std::uint64_t xBits) {
    using namespace kalmur;
    return BitsOf(Probability(DoubleOf(lambdaBits), DoubleOf(xBits)));
}
