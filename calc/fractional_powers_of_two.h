#pragma once

#include "calc/extended_pair.h"

// 2^(j/128) for j = 0 ... 127: hi is the value rounded to 64 bits, lo the
// rest rounded to 64 bits, so hi + lo is within 2^-129 of 2^(j/128)
// relative. Computed with MPFR at 600 bits and written as hex literals, so
// no compiler rounds them.
inline constexpr int kFractionalStepsPerOctave = 128;
extern const ExtendedPair kFractionalPowersOfTwo[kFractionalStepsPerOctave];
