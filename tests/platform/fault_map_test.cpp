#include "platform/fault_map.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "platform/exceptions.h"

namespace {

struct Case {
    FaultCode code;
    const std::type_info& type;
    std::string message;
};

void PrintTo(const Case& c, std::ostream* os) { *os << std::hex << c.code; }

const Case kCases[] = {
    {0xC000008E, typeid(EZeroDivide), "0 による浮動小数点数除算"},
    {0xC0000091, typeid(EOverflow), "浮動小数点数のオーバーフロー"},
    {0xC0000090, typeid(EInvalidOp), "不正な浮動小数点数演算命令"},
    {0xC000008F, typeid(EInvalidOp), "不正な浮動小数点数演算命令"},
    {0xC0000092, typeid(EInvalidOp), "不正な浮動小数点数演算命令"},
    {0xC0000093, typeid(EUnderflow), "浮動小数点数のアンダーフロー"},
    {0xC000008D, typeid(EUnderflow), "浮動小数点数のアンダーフロー"},
    {0xC0000005, typeid(EExternalException), "外部例外 c0000005"},
};

class FaultMap : public testing::TestWithParam<Case> {};

TEST_P(FaultMap, RaisesTheMappedClassAndMessage) {
    const Case& c = GetParam();
    try {
        RaiseFault(c.code);
        FAIL() << "nothing raised";
    } catch (const Exception& e) {
        EXPECT_EQ(typeid(e), c.type);
        EXPECT_EQ(e.Message(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, FaultMap, testing::ValuesIn(kCases));

TEST(FaultMap, FloatingPointFaultsAreMathErrors) {
    EXPECT_THROW(RaiseFault(kFaultFloatDivideByZero), EMathError);
    EXPECT_THROW(RaiseFault(kFaultFloatDivideByZero), EExternal);
    EXPECT_THROW(RaiseFault(0xC0000005), EExternal);
}

}  // namespace
