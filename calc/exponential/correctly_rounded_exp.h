#pragma once
// e^t rounded to nearest (ties to even) with a 64-bit significand, computed
// in integer fixed-point arithmetic only, so every processor gives the same
// bits: no C library exponential takes part.
//
//   CorrectlyRoundedExp(1.0)     -> 0xa.df85458a2bb4a9bp-2 (fields 0, 0x4000, 0xADF85458A2BB4A9B)
//   CorrectlyRoundedExp(0x1p-64) -> 0x8.000000000000001p-3 (just above a tie)
//
// Requires a normal t with -708.39599609375 < t < 709.7822265625.

#include "calc/number/extended.h"

namespace kalmur {

Extended CorrectlyRoundedExp(double t);

}  // namespace kalmur
