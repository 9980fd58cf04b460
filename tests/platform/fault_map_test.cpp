// What the map gives beyond the faults a user can meet. The text of each
// fault the calculation raises is checked as the error box shows it, with
// the entry pairs (calculation_test.cpp and the end-to-end suites).

#include "platform/fault_map.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "platform/exceptions.h"

namespace {

struct Raised {
    const std::type_info* type;
    std::string message;
    bool operator==(const Raised&) const = default;
};

void PrintTo(const Raised& raised, std::ostream* os) {
    *os << raised.type->name() << " \"" << raised.message << '"';
}

Raised Raise(FaultCode code) {
    try {
        RaiseFault(code);
    } catch (const Exception& e) {
        return {&typeid(e), e.Message()};
    }
    return {&typeid(void), "nothing raised"};
}

TEST(FaultMap, CodesOutsideItBecomeExternalExceptionsNamedInHex) {
    const struct {
        FaultCode code;
        const char* message;
    } cases[] = {
        {0xC0000005, "外部例外 c0000005"},  // access violation
        {0xC0000094, "外部例外 c0000094"},  // integer division by zero
        {0x1, "外部例外 1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Raise(c.code), (Raised{&typeid(EExternalException), c.message}));
    }
}

TEST(FaultMap, EveryFloatingPointFaultIsAMathError) {
    for (FaultCode code : {kFaultDenormalOperand, kFaultFloatDivideByZero, kFaultInexactResult,
                           kFaultInvalidOperation, kFaultFloatOverflow, kFaultFloatStackCheck,
                           kFaultFloatUnderflow}) {
        EXPECT_THROW(RaiseFault(code), EMathError) << std::hex << code;
    }
}

// The faults that the control word masks stay mapped, each reported as the
// fault of its kind.
TEST(FaultMap, MaskedFaultsReadAsTheirKind) {
    EXPECT_EQ(Raise(kFaultInexactResult), Raise(kFaultInvalidOperation));
    EXPECT_EQ(Raise(kFaultFloatStackCheck), Raise(kFaultInvalidOperation));
    EXPECT_EQ(Raise(kFaultDenormalOperand), Raise(kFaultFloatUnderflow));
    EXPECT_EQ(*Raise(kFaultFloatUnderflow).type, typeid(EUnderflow));
}

}  // namespace
