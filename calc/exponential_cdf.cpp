#include <cmath>

#include "calc/exp_argument.h"
#include "calc/exponential.h"
#include "calc/extended.h"
#include "calc/exponential_distribution.h"
#include "calc/twice_rounded.h"
#include "platform/fault_map.h"

namespace {

// t = (0 - X) / lambda with a 64-bit significand, for X > 0, raising the
// faults the division meets.
Extended ExponentArgument(double lambda, double x) {
    if (lambda == 0.0 && std::isfinite(x)) RaiseFault(kFaultFloatDivideByZero);
    if (std::isinf(x) && std::isinf(lambda)) RaiseFault(kFaultInvalidOperation);
    if (std::isnan(lambda)) return Extended(lambda);  // the quotient is lambda's NaN, sign kept
    return (Extended(0.0) - Extended(x)) / Extended(lambda);
}

// Rounds t to a double; a finite t beyond the double range is the overflow fault.
double RoundedToDouble(Extended t) {
    const double rounded = t.ToDouble();
    if (std::isinf(rounded) && !t.IsInfinite()) RaiseFault(kFaultFloatOverflow);
    return rounded;
}

// |t| by the hardware's division, for normal X > 0 and λ, where that is
// shown to be the twice-rounded quotient (nearly always); else kNotShown.
std::uint64_t QuickQuotientMagnitude(double lambda, double x) {
    if (!std::isnormal(lambda) || !std::isnormal(x)) return kNotShown;
    const ExpArgument dividend = Decoded(x), divisor = Decoded(lambda);
    return TwiceRoundedQuotient(x / std::fabs(lambda), dividend.significand,
                                dividend.exponent - divisor.exponent, divisor.significand);
}

double ExponentArgumentAsDouble(double lambda, double x) {
    const std::uint64_t magnitude = QuickQuotientMagnitude(lambda, x);
    if (magnitude == kNotShown) return RoundedToDouble(ExponentArgument(lambda, x));
    const double t = calculation_detail::DoubleOf(magnitude);
    return std::signbit(lambda) ? t : -t;
}

// 1 − e with a 64-bit significand, rounded to a double: for e in (0, 1),
// nearly every case, in integers at once.
double Complement(Extended e) {
    const std::uint64_t bits = TwiceRoundedComplement(e);
    if (bits != kNotShown) return calculation_detail::DoubleOf(bits);
    return (Extended(1.0) - e).ToDouble();
}

// P with a 64-bit significand, rounded to a double.
double Probability(double lambda, double x) {
    // The ordered comparison with 0 is the invalid-operation fault for a NaN.
    if (std::isnan(x)) RaiseFault(kFaultInvalidOperation);
    if (!(x > 0.0)) return 0.0;
    const double t = ExponentArgumentAsDouble(lambda, x);
    return Complement(Exponential(t));
}

}  // namespace

std::uint64_t ExponentialCdfBits(std::uint64_t lambdaBits, std::uint64_t xBits) {
    using namespace calculation_detail;
    return BitsOf(Probability(DoubleOf(lambdaBits), DoubleOf(xBits)));
}
