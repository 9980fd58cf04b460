#include "calc/exponential/range_checked_exp.h"

#include <cmath>
#include <limits>

#include "calc/exponential/correctly_rounded_exp.h"
#include "calc/exponential/math_error.h"

namespace kalmur {

namespace {

// Kept: the limits are decided on the upper 32 bits of t (0x40862E42 and
// 0xC086232B), so e^t overflows from 709.7822265625, below ln(DBL_MAX) =
// 709.7827...; both limits have their lower 32 bits zero, so comparing the
// whole double gives the same answer
// (tests/calc/exponential_cdf_test.cpp: Exponential.LimitsAreExactDoubles).
constexpr double kOverflowLimit = 709.7822265625;
constexpr double kUnderflowLimit = -708.39599609375;

// Kept: a NaN's sign bit chooses overflow (clear) or underflow (set)
// (tests/calc/calculation_test.cpp: "+NAN" and "-NAN" for λ).
bool Overflows(double t) { return std::isnan(t) ? !std::signbit(t) : t >= kOverflowLimit; }
bool Underflows(double t) { return std::isnan(t) ? std::signbit(t) : t <= kUnderflowLimit; }

}  // namespace

Extended Exponential(double t) {
    if (Overflows(t)) {
        return Extended(HandleMathError(
            {MathErrorKind::kOverflow, "exp", t, std::numeric_limits<double>::infinity()}));
    }
    if (Underflows(t)) return Extended(HandleMathError({MathErrorKind::kUnderflow, "exp", t, 0.0}));
    if (std::fpclassify(t) == FP_ZERO || std::fpclassify(t) == FP_SUBNORMAL) return Extended(1.0);
    return CorrectlyRoundedExp(t);
}

}  // namespace kalmur
