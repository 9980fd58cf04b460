#pragma once
// The calculation behind "EXCUTE": two entry texts in, one result line out.
//
//   ParseReal("2") -> 2.0, ParseReal("2.5kg") -> 2.5, ParseReal("") -> +0
//   ExponentialCdf(2, 1) -> 1 - e^-0.5
//   FormatResultLine(0.3934693402873666) -> "P(x<X)=0.393469\n"
//
// Faults are raised as EZeroDivide, EOverflow or EInvalidOp (see
// platform/exceptions.h); when the exponential overflows, the math-error
// notice is shown and the calculation goes on with +infinity.
//
// The sign of a NaN decides a result (λ = -NAN gives 1, +NAN the notice and
// -INF), so λ and X travel between the calculation's steps as their bits.
// In the browser build every call that may throw passes its numbers through
// JavaScript, and Firefox's engine makes every NaN that does so positive;
// the bits of a 64-bit integer pass unchanged. The double-valued ParseReal
// and ExponentialCdf are compiled into each caller, so no double crosses
// such a call.

#include "calc/exponential_cdf.h"
#include "calc/text/parse_real.h"
#include "calc/text/result_line.h"
