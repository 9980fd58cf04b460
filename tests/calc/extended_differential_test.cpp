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

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/extended.h"
#include "calc/extended_operands.h"
#include "calc/x87_fields.h"

namespace {

constexpr std::uint16_t kLinuxControlWord = 0x037F;  // faults masked, 64-bit precision, to nearest
constexpr long long kDefaultCases = 1000000;
constexpr int kReportedDifferences = 10;

std::uint16_t X87ControlWord() {
    std::uint16_t word;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

long long CaseCount() {
    const char* text = std::getenv("KALMUR_EXTENDED_CASES");
    return text != nullptr ? std::atoll(text) : kDefaultCases;
}

// Runs `check` (which returns an empty string when Extended and the unit
// agree, else what differs) `CaseCount()` times, reports the first
// differences and prints the count.
template <typename Check>
void RunCases(const char* operation, std::uint64_t seed, Check check) {
    ExtendedOperands operands(seed);
    const long long cases = CaseCount();
    long long differences = 0;
    for (long long i = 0; i < cases; ++i) {
        const std::string difference = check(operands);
        if (difference.empty()) continue;
        if (++differences <= kReportedDifferences) ADD_FAILURE() << operation << ": " << difference;
    }
    std::printf("%s: %lld cases, %lld differences\n", operation, cases, differences);
    EXPECT_EQ(differences, 0) << operation;
}

// `operands()` describes the case, only once it has failed.
template <typename Describe>
std::string CompareBits(Describe operands, Extended software, long double hardware) {
    const Extended expected = X87Fields(hardware);
    if (software.SameBits(expected)) return {};
    return operands() + " gives " + HexFields(software) + ", the x87 " + HexFields(expected);
}

// The operations through pointers, so that the compiler evaluates each at
// run time on the x87 unit, once.
using HardwareBinary = long double (*)(long double, long double);
using SoftwareBinary = Extended (*)(Extended, Extended);

template <typename Pick>
void RunBinary(const char* operation, std::uint64_t seed, Pick pick, SoftwareBinary software,
               HardwareBinary hardware) {
    RunCases(operation, seed, [&](ExtendedOperands& operands) {
        const OperandPair pair = (operands.*pick)();
        return CompareBits([&] { return HexFields(pair.a) + ", " + HexFields(pair.b); }, software(pair.a, pair.b),
                           hardware(X87Value(pair.a), X87Value(pair.b)));
    });
}

class ExtendedDifferential : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(X87ControlWord(), kLinuxControlWord); }
};

TEST_F(ExtendedDifferential, Sum) {
    RunBinary(
        "a + b", 1, &ExtendedOperands::ForSum, [](Extended a, Extended b) { return a + b; },
        [](long double a, long double b) { return a + b; });
}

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

struct Comparison {
    const char* name;
    bool (*software)(Extended, Extended);
    bool (*hardware)(long double, long double);
};

constexpr Comparison kComparisons[] = {
    {"a == b", [](Extended a, Extended b) { return a == b; }, [](long double a, long double b) { return a == b; }},
    {"a != b", [](Extended a, Extended b) { return a != b; }, [](long double a, long double b) { return a != b; }},
    {"a < b", [](Extended a, Extended b) { return a < b; }, [](long double a, long double b) { return a < b; }},
    {"a <= b", [](Extended a, Extended b) { return a <= b; }, [](long double a, long double b) { return a <= b; }},
    {"a > b", [](Extended a, Extended b) { return a > b; }, [](long double a, long double b) { return a > b; }},
    {"a >= b", [](Extended a, Extended b) { return a >= b; }, [](long double a, long double b) { return a >= b; }},
};

TEST_F(ExtendedDifferential, Comparisons) {
    std::uint64_t seed = 10;
    for (const Comparison& comparison : kComparisons) {
        RunCases(comparison.name, seed++, [&](ExtendedOperands& operands) -> std::string {
            const OperandPair pair = operands.ForSum();
            const bool software = comparison.software(pair.a, pair.b);
            if (software == comparison.hardware(X87Value(pair.a), X87Value(pair.b))) return {};
            return HexFields(pair.a) + ", " + HexFields(pair.b) + " gives " + (software ? "true" : "false") +
                   ", the x87 the opposite";
        });
    }
}

double HardwareToDouble(long double value) { return static_cast<double>(value); }

TEST_F(ExtendedDifferential, ToDouble) {
    double (*volatile hardware)(long double) = HardwareToDouble;
    RunCases("ToDouble", 5, [&](ExtendedOperands& operands) -> std::string {
        const Extended value = operands.ForToDouble();
        const double software = value.ToDouble();
        const double expected = hardware(X87Value(value));
        if (std::memcmp(&software, &expected, sizeof software) == 0) return {};
        return HexFields(value) + " gives " + HexBits(software) + ", the x87 " + HexBits(expected);
    });
}

long double HardwareFromDouble(double value) { return value; }

TEST_F(ExtendedDifferential, FromDouble) {
    long double (*volatile hardware)(double) = HardwareFromDouble;
    RunCases("Extended(double)", 6, [&](ExtendedOperands& operands) {
        const double value = operands.Double();
        return CompareBits([&] { return HexBits(value); }, Extended(value), hardware(value));
    });
}

long double HardwareFromUnsigned(std::uint64_t value) { return static_cast<long double>(value); }

TEST_F(ExtendedDifferential, FromUnsigned) {
    long double (*volatile hardware)(std::uint64_t) = HardwareFromUnsigned;
    RunCases("FromUnsigned", 7, [&](ExtendedOperands& operands) {
        const std::uint64_t value = operands.Unsigned();
        return CompareBits([&] { return std::to_string(value); }, Extended::FromUnsigned(value), hardware(value));
    });
}

// FRNDINT: to an integer under the control word's rounding, to nearest even.
long double HardwareRoundedToInteger(long double value) {
    __asm__("frndint" : "+t"(value));
    return value;
}

TEST_F(ExtendedDifferential, RoundedToInteger) {
    RunCases("RoundedToInteger", 8, [&](ExtendedOperands& operands) {
        const Extended value = operands.ForRounding();
        return CompareBits([&] { return HexFields(value); }, value.RoundedToInteger(),
                           HardwareRoundedToInteger(X87Value(value)));
    });
}

}  // namespace

#endif
