#include "calc/exponential/correctly_rounded_exp.h"

#include <cstdint>

#include "calc/exponential/exp_approximation.h"
#include "calc/exponential/exp_reduction.h"
#include "calc/exponential/quick_exp.h"
#include "calc/number/uint128.h"

namespace kalmur {

// Four ways, by |t| and by how near e^t lies to a halfway point:
// - |t| < 2^-53: e^t = 1 + t + δ with 0 < δ < t², below t's last bit.
//   Every halfway point between 64-bit neighbours near 1 is a multiple of
//   2^-65, so of t's last bit: 1 + t is either on one, and e^t just above
//   it, or at least a whole last bit of t away from all of them, and e^t on
//   the same side. So e^t rounds as 1 + t does, a tie going up (NearOne).
// - Otherwise one word of series (QuickCorrectlyRoundedExp) decides the
//   rounding for about 31 arguments in 32.
// - Else two words of fixed point (ApproximateExp<2>, within kExpErrorBound
//   units of 2^-127) decide it unless the 64 bits below the kept ones lie
//   that near the halfway point: about once in 2^60 arguments.
// - Then four words give it within kExpErrorBound units of 2^-255. e^t is
//   never a halfway point itself (it is transcendental for rational t != 0), and
//   its place between two neighbours behaves like a uniform draw: over the
//   2^59 doubles from 2^-53 up, the expected number within 2^-188 ulp of a
//   halfway point is 2^-129. Near 1, where e^t is structured, 1 + t + t²/2
//   can be a halfway point only for |t| >= 2^-32, and e^t is then |t|³/6 >=
//   2^-98 away from it (t = -2^-32 is such a case). Should an argument ever
//   come closer, the four-word value is rounded as it is.

namespace {

constexpr Extended kOne = Extended::FromFields(false, Extended::kExponentBias, kTopBit);

// e^t for |t| < 2^-53, from 1 + t held exactly in 128 bits.
Extended NearOne(const ExpArgument& t) {
    if (t.exponent < -65) return kOne;  // nearer to 1 than any halfway point
    // 1 + t with its top bit 2^0, 1 − |t| with its top bit 2^-1: t's last
    // bit, 2^(exponent − 52) >= 2^-117, is inside either.
    const int shift = t.exponent + (t.negative ? 76 : 75);
    std::uint64_t high = t.significand >> (64 - shift);
    std::uint64_t low = t.significand << shift;
    int exponent = Extended::kExponentBias;
    if (t.negative) {  // 2^128 − |t| 2^128
        high = 0 - high - (low != 0);
        low = 0 - low;
        --exponent;
    } else {
        high |= kTopBit;
    }
    // A tie goes up; 1 − |t| may round up to 1.
    const Significand64 rounded = WithCarry(high, low >= kTopBit, exponent);
    return Extended::FromFields(false, static_cast<std::uint16_t>(rounded.exponent), rounded.bits);
}

}  // namespace

Extended CorrectlyRoundedExp(double t) {
    const ExpArgument argument = DecodedNormal(t);
    if (argument.exponent < -53) return NearOne(argument);
    if (const Extended quick = QuickCorrectlyRoundedExp(argument); !quick.IsZero()) return quick;
    const ExpApproximation<2> approximation = ApproximateExp<2>(argument);
    if (IsRoundingDecided(approximation)) return Rounded(approximation);
    return Rounded(ApproximateExp<4>(argument));
}

}  // namespace kalmur
