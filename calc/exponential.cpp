#include "calc/exponential.h"

#include <cmath>
#include <limits>

#include "calc/correctly_rounded_exp.h"
#include "calc/math_error.h"

namespace {

// The limits are decided on the upper 32 bits of t (0x40862E42 and
// 0xC086232B); both limits have their lower 32 bits zero, so comparing the
// whole double gives the same answer.
constexpr double kOverflowLimit = 709.7822265625;
constexpr double kUnderflowLimit = -708.39599609375;

bool Overflows(double t) { return std::isnan(t) ? !std::signbit(t) : t >= kOverflowLimit; }
bool Underflows(double t) { return std::isnan(t) ? std::signbit(t) : t <= kUnderflowLimit; }

}  // namespace

Extended Exponential(double t) {
    if (Overflows(t)) {
        return Extended(HandleMathError({MathErrorKind::kOverflow, "exp", t,
                                         std::numeric_limits<double>::infinity()}));
    }
    if (Underflows(t)) return Extended(HandleMathError({MathErrorKind::kUnderflow, "exp", t, 0.0}));
    if (std::fpclassify(t) == FP_ZERO || std::fpclassify(t) == FP_SUBNORMAL) return Extended(1.0);
    return CorrectlyRoundedExp(t);
}
