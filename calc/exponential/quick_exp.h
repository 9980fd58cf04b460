#pragma once
// e^t rounded to a 64-bit significand the quick way: the series in one
// 64-bit word, within about 2^-69 of e^t's significand, which decides the
// rounding for all but about one argument in 32. Those get +0 here (the
// number type's kUndecided), which e^t never is; CorrectlyRoundedExp then
// takes them on with two words.
//
//   QuickCorrectlyRoundedExp(DecodedNormal(1.0)) -> 0xa.df85458a2bb4a9bp-2, as CorrectlyRoundedExp(1.0)

#include "calc/exponential/exp_reduction.h"
#include "calc/number/extended.h"

namespace kalmur {

// Requires a normal t with 2^-53 <= |t| and -708.39599609375 < t < 709.7822265625.
Extended QuickCorrectlyRoundedExp(const ExpArgument& t);

}  // namespace kalmur
