#pragma once
// What the exponential does when its argument is out of range: it hands a
// record to the math-error handler, which decides the result and whether
// the user is told (the math-error notice).

#include <string_view>

enum class MathErrorKind { kOverflow, kUnderflow };

struct MathErrorRecord {
    MathErrorKind kind;
    std::string_view function;  // "exp"
    double argument;
    double proposedResult;      // +infinity for an overflow, 0 for an underflow
};

// "OVERFLOW" or "UNDERFLOW".
std::string_view MathErrorKindName(MathErrorKind kind);

// The handler in force: an underflow gives 0 silently; an overflow shows
// the math-error notice and then gives the proposed result.
double HandleMathError(const MathErrorRecord& record);

// The notice: "exp: OVERFLOW error" under the program's file name, with the
// error icon, task-modal, brought to the foreground. Returns once dismissed.
void ShowMathErrorNotice(const MathErrorRecord& record);
