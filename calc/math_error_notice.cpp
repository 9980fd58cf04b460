// The calculation's math-error handler: the notice the exponential's range
// errors bring up (calc/exponential/math_error.h).

#include <string>

#include "calc/exponential/math_error.h"
#include "platform/message_box.h"
#include "platform/module_file.h"

namespace kalmur {

namespace {

std::string_view MathErrorKindName(MathErrorKind kind) {
    return kind == MathErrorKind::kOverflow ? "OVERFLOW" : "UNDERFLOW";
}

void ShowMathErrorNotice(const MathErrorRecord& record) {
    const std::string text = std::string(record.function) + ": " +
                             std::string(MathErrorKindName(record.kind)) + " error";
    const std::string program = GetModuleFileNameA();
    MessageBoxA(nullptr, text, FileNameWithoutDirectory(program),
                MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
}

}  // namespace

double HandleMathError(const MathErrorRecord& record) {
    // Kept: an underflow is silent, though the record could name it
    // (tests/calc/math_error_test.cpp: MathError.UnderflowIsSilentAndGivesZero).
    if (record.kind == MathErrorKind::kUnderflow) return 0.0;
    ShowMathErrorNotice(record);
    return record.proposedResult;
}

}  // namespace kalmur
