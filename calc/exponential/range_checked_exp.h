#pragma once

#include "calc/number/extended.h"

namespace kalmur {

// e^t for a double t, with a 64-bit significand and not rounded to double.
// Out of range, the math-error handler decides the result:
//   t >= 709.7822265625, +infinity or a NaN with its sign bit clear: overflow;
//   t <= -708.39599609375, -infinity or a NaN with its sign bit set: underflow.
// +0, -0 and subnormal t give exactly 1; any other t gives e^t correctly
// rounded (CorrectlyRoundedExp), the same bits on every platform.
Extended Exponential(double t);

}  // namespace kalmur
