#pragma once
// Hardware fault codes and the map from a code to the exception that
// reports it. The calculation finds its faults by testing for them and
// raises them through this map, so the class and message of a fault are
// decided here alone.

#include <cstdint>

using FaultCode = std::uint32_t;

inline constexpr FaultCode kFaultDenormalOperand = 0xC000008D;
inline constexpr FaultCode kFaultFloatDivideByZero = 0xC000008E;
inline constexpr FaultCode kFaultInexactResult = 0xC000008F;
inline constexpr FaultCode kFaultInvalidOperation = 0xC0000090;
inline constexpr FaultCode kFaultFloatOverflow = 0xC0000091;
inline constexpr FaultCode kFaultFloatStackCheck = 0xC0000092;
inline constexpr FaultCode kFaultFloatUnderflow = 0xC0000093;

// Throws the exception that the map gives for `code`: EZeroDivide,
// EOverflow, EInvalidOp or EUnderflow with its message, or, for a code
// outside the map, EExternalException with "外部例外 <code in hex>".
[[noreturn]] void RaiseFault(FaultCode code);
