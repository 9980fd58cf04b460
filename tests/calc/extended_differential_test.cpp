// Extended against the x87 unit, bit for bit: every operation over random and
// edge operands (ExtendedOperands), compared with the same operation on
// long double under 64-bit precision and rounding to nearest, the control
// word Linux starts a program with. Sign, exponent and significand must
// agree, NaN payloads and the sign of zero included.
//
// 10^6 cases per operation; KALMUR_EXTENDED_CASES sets another count (make
// differential-extended runs 10^8).

#if defined(__x86_64__) || defined(__i386__)

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "calc/number/extended.h"
#include "calc/extended_cases.h"
#include "calc/extended_operands.h"
#include "calc/x87_fields.h"

namespace kalmur {
namespace {

constexpr std::uint16_t kLinuxControlWord = 0x037F;  // faults masked, 64-bit precision, to nearest
constexpr long long kDefaultCases = 1000000;

// Stores the unit's current control word to memory. The asm has no inputs, so volatile keeps the
// compiler from reusing an earlier read after the word may have changed.
std::uint16_t X87ControlWord() {
    std::uint16_t word;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

// The qualification is needed: this function hides the two-argument CaseCount of the enclosing
// namespace from an unqualified call.
long long CaseCount() { return kalmur::CaseCount("KALMUR_EXTENDED_CASES", kDefaultCases); }

// Takes the hardware result apart into fields, because == on long double would call +0 and -0
// equal and a NaN unequal to itself.
template <typename Describe>
std::string CompareBits(Describe operands, Extended software, long double hardware) {
    return CompareFields(operands, software, "the x87", X87Fields(hardware));
}

// Each operation of the oracle is one x87 instruction on operands known
// only at run time.
using HardwareBinary = long double (*)(long double, long double);
using SoftwareBinary = Extended (*)(Extended, Extended);

// Draws one pair per case through `pick`, a pointer to the ExtendedOperands member that suits the
// operation, and feeds the same pair to both sides. The fixed seed makes a reported difference
// repeatable with the same case count.
template <typename Pick>
void RunBinary(const char* operation, std::uint64_t seed, Pick pick, SoftwareBinary software,
               HardwareBinary hardware) {
    RunCases(operation, CaseCount(), seed, [&](ExtendedOperands& operands) {
        const OperandPair pair = (operands.*pick)();
        return CompareBits([&] { return HexFields(pair.a) + ", " + HexFields(pair.b); },
                           software(pair.a, pair.b), hardware(X87Value(pair.a), X87Value(pair.b)));
    });
}

// Checks the oracle's precondition before each test. Under another control word, such as 0x027F
// with its 53-bit precision, the hardware would round sums and products differently and correct
// results would be reported as differences. The fatal assertion in SetUp keeps the test body from
// running in that case.
class ExtendedDifferential : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(X87ControlWord(), kLinuxControlWord); }
};

TEST_F(ExtendedDifferential, Sum) {
    RunBinary(
        "a + b", 1, &ExtendedOperands::ForSum, [](Extended a, Extended b) { return a + b; },
        [](long double a, long double b) { return a + b; });
}

// Shares the operand picker of the sum but has its own seed, so the two tests do not simply repeat
// one sequence of pairs.
TEST_F(ExtendedDifferential, Difference) {
    RunBinary(
        "a - b", 2, &ExtendedOperands::ForSum, [](Extended a, Extended b) { return a - b; },
        [](long double a, long double b) { return a - b; });
}

TEST_F(ExtendedDifferential, Product) {
    RunBinary(
        "a * b", 3, &ExtendedOperands::ForProduct, [](Extended a, Extended b) { return a * b; },
        [](long double a, long double b) { return a * b; });
}

TEST_F(ExtendedDifferential, Quotient) {
    RunBinary(
        "a / b", 4, &ExtendedOperands::ForQuotient, [](Extended a, Extended b) { return a / b; },
        [](long double a, long double b) { return a / b; });
}

// One operator in both forms. The captureless lambdas in the table convert to these plain function
// pointers, so a single loop can run them all.
struct Comparison {
    const char* name;
    bool (*software)(Extended, Extended);
    bool (*hardware)(long double, long double);
};

// All six operators are listed because none can be inferred from another once a NaN takes part:
// then a != b is true and the other five are false, so a >= b is not the negation of a < b.
constexpr Comparison kComparisons[] = {
    {"a == b", [](Extended a, Extended b) { return a == b; },
     [](long double a, long double b) { return a == b; }},
    {"a != b", [](Extended a, Extended b) { return a != b; },
     [](long double a, long double b) { return a != b; }},
    {"a < b", [](Extended a, Extended b) { return a < b; },
     [](long double a, long double b) { return a < b; }},
    {"a <= b", [](Extended a, Extended b) { return a <= b; },
     [](long double a, long double b) { return a <= b; }},
    {"a > b", [](Extended a, Extended b) { return a > b; },
     [](long double a, long double b) { return a > b; }},
    {"a >= b", [](Extended a, Extended b) { return a >= b; },
     [](long double a, long double b) { return a >= b; }},
};

TEST_F(ExtendedDifferential, Comparisons) {
    // The six comparisons take seeds 10 to 15, clear of the 1 to 8 used by the other tests; a seed
    // shared between tests would tie their operand sequences together.
    std::uint64_t seed = 10;
    for (const Comparison& comparison : kComparisons) {
        RunCases(comparison.name, CaseCount(), seed++,
                 [&](ExtendedOperands& operands) -> std::string {
                     const OperandPair pair = operands.ForSum();
                     const bool software = comparison.software(pair.a, pair.b);
                     // The results are plain booleans, so a mismatch can only mean the opposite
                     // answer, and the message need not carry the hardware's value.
                     if (software == comparison.hardware(X87Value(pair.a), X87Value(pair.b))) {
                         return {};
                     }
                     return HexFields(pair.a) + ", " + HexFields(pair.b) + " gives " +
                            (software ? "true" : "false") + ", the x87 the opposite";
                 });
    }
}

double HardwareToDouble(long double value) { return static_cast<double>(value); }

TEST_F(ExtendedDifferential, ToDouble) {
    RunCases("ToDouble", CaseCount(), 5, [&](ExtendedOperands& operands) -> std::string {
        const Extended value = operands.ForToDouble();
        const double software = value.ToDouble();
        const double expected = HardwareToDouble(X87Value(value));
        // Bytes are compared so that identical NaNs count as agreement and zeros of different sign
        // as a difference; == would get both the wrong way round.
        if (std::memcmp(&software, &expected, sizeof software) == 0) return {};
        return HexFields(value) + " gives " + HexBits(software) + ", the x87 " + HexBits(expected);
    });
}

// Widening is exact, as 53 significant bits fit into 64. The exponent range grows too, so a
// subnormal double such as 2^-1074 becomes a normal number with its leading bit shifted to the
// top.
long double HardwareFromDouble(double value) { return value; }

TEST_F(ExtendedDifferential, FromDouble) {
    RunCases("Extended(double)", CaseCount(), 6, [&](ExtendedOperands& operands) {
        const double value = __builtin_bit_cast(double, operands.DoubleBits());
        return CompareBits([&] { return HexBits(value); }, Extended(value),
                           HardwareFromDouble(value));
    });
}

// No rounding takes place here either: the 64-bit significand holds every value up to 2^64 - 1, so
// this case exercises normalization and the exponent.
long double HardwareFromUnsigned(std::uint64_t value) { return static_cast<long double>(value); }

TEST_F(ExtendedDifferential, FromUnsigned) {
    RunCases("FromUnsigned", CaseCount(), 7, [&](ExtendedOperands& operands) {
        const std::uint64_t value = operands.Unsigned();
        return CompareBits([&] { return std::to_string(value); }, Extended::FromUnsigned(value),
                           HardwareFromUnsigned(value));
    });
}

// FRNDINT: to an integer under the control word's rounding, to nearest even.
long double HardwareRoundedToInteger(long double value) {
    // The "+t" constraint puts the value in the top x87 register and takes the result from there,
    // where FRNDINT works. Ties go to the even integer: 2.5 gives 2, 3.5 gives 4, and -0.5 gives
    // -0 with its sign kept.
    __asm__("frndint" : "+t"(value));
    return value;
}

TEST_F(ExtendedDifferential, RoundedToInteger) {
    RunCases("RoundedToInteger", CaseCount(), 8, [&](ExtendedOperands& operands) {
        const Extended value = operands.ForRounding();
        return CompareBits([&] { return HexFields(value); }, value.RoundedToInteger(),
                           HardwareRoundedToInteger(X87Value(value)));
    });
}

}  // namespace
}  // namespace kalmur

#endif
