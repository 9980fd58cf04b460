#pragma once
// What the exponential does when its argument is out of range: it hands a
// record to the math-error handler, which decides the result and whether
// the user is told. The handler is the calculation's
// (calc/math_error_notice.cpp), so the exponential names no window.

#include <string_view>

namespace kalmur {

enum class MathErrorKind { kOverflow, kUnderflow };

struct MathErrorRecord {
    MathErrorKind kind;
    std::string_view function;  // "exp"
    double argument;
    double proposedResult;  // +infinity for an overflow, 0 for an underflow
};

// The handler in force: an underflow gives 0 silently; an overflow shows
// the math-error notice, "exp: OVERFLOW error" under the program's file
// name, with the error icon, task-modal, brought to the foreground, and
// once it is dismissed gives the proposed result.
double HandleMathError(const MathErrorRecord& record);

}  // namespace kalmur
