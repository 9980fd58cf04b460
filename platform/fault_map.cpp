/*
 * Turns a fault code into a C++ exception. RaiseFault searches a constant table whose rows pair a
 * code with a throwing function and a message; the matching row throws, which ends the search. A
 * code without a row falls through to EExternalException.
 */
#include "platform/fault_map.h"

#include <array>
#include <cstdio>
#include <string>

#include "platform/exceptions.h"

namespace {

template <class ExceptionClass>
[[noreturn]] void Throw(std::string message) {
    throw ExceptionClass(std::move(message));
}

struct FaultMapping {
    FaultCode code;
    void (*raise)(std::string);
    const char* message;
};

constexpr const char* kZeroDivideMessage = "0 による浮動小数点数除算";
constexpr const char* kOverflowMessage = "浮動小数点数のオーバーフロー";
constexpr const char* kInvalidOpMessage = "不正な浮動小数点数演算命令";
constexpr const char* kUnderflowMessage = "浮動小数点数のアンダーフロー";

// Kept: mapped though never raised: inexact, stack check, underflow, denormal
// (FaultMap.MaskedFaultsReadAsTheirKind).
constexpr std::array<FaultMapping, 7> kFaultMap{{
    {kFaultFloatDivideByZero, Throw<EZeroDivide>, kZeroDivideMessage},
    {kFaultFloatOverflow, Throw<EOverflow>, kOverflowMessage},
    {kFaultInvalidOperation, Throw<EInvalidOp>, kInvalidOpMessage},
    {kFaultInexactResult, Throw<EInvalidOp>, kInvalidOpMessage},
    {kFaultFloatStackCheck, Throw<EInvalidOp>, kInvalidOpMessage},
    {kFaultFloatUnderflow, Throw<EUnderflow>, kUnderflowMessage},
    {kFaultDenormalOperand, Throw<EUnderflow>, kUnderflowMessage},
}};

}  // namespace

void RaiseFault(FaultCode code) {
    for (const FaultMapping& mapping : kFaultMap) {
        // Needs no return after it: raise points to a Throw instantiation in every row, so a match
        // leaves by exception.
        if (mapping.code == code) mapping.raise(mapping.message);
    }
    // A 32-bit code takes at most 8 hex digits and the terminator; 0xC0000094 has no row and is
    // written as c0000094.
    char hex[16];
    std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(code));
    throw EExternalException(std::string("外部例外 ") + hex);
}
