#pragma once

#include "calc/extended.h"
// e^t rounded to nearest (ties to even) with a 64-bit significand, computed
// with exact long double arithmetic only, so every platform with the x87
// format gives the same bits: no C library exponential takes part.
//
//   CorrectlyRoundedExp(1.0)     -> 0xa.df85458a2bb4a9bp-2L
//   CorrectlyRoundedExp(0x1p-64) -> 0x8.000000000000001p-3L (just above a tie)
//
// Requires a normal t with -708.39599609375 < t < 709.7822265625 and the
// floating-point environment of platform/floating_point_environment.h.
Extended CorrectlyRoundedExp(double t);
