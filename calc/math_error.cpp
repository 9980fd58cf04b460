/*
 * Answers an out-of-range exponential: an underflow returns at once, an overflow waits for a
 * message box to close first.
 */
#include "calc/math_error.h"

#include <string>

#include "platform/message_box.h"
#include "platform/module_file.h"

std::string_view MathErrorKindName(MathErrorKind kind) {
    return kind == MathErrorKind::kOverflow ? "OVERFLOW" : "UNDERFLOW";
}

double HandleMathError(const MathErrorRecord& record) {
    // The record's proposedResult is not consulted on this path.
    if (record.kind == MathErrorKind::kUnderflow) return 0.0;
    ShowMathErrorNotice(record);
    return record.proposedResult;
}

void ShowMathErrorNotice(const MathErrorRecord& record) {
    const std::string text = std::string(record.function) + ": " +
                             std::string(MathErrorKindName(record.kind)) + " error";
    const std::string program = GetModuleFileNameA();
    // With a null owner, MB_TASKMODAL is what disables the thread's other top-level windows.
    MessageBoxA(nullptr, text, FileNameWithoutDirectory(program),
                MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
}
