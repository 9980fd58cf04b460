// The result line's number text, six decimals as "%lf" writes them, for the
// cases the probability can produce and the branches of the digit procedure.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "calc/calculation.h"
#include "calc/number/extended.h"
#include "calc/text/six_decimal_text.h"

namespace kalmur {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Case {
    double value;
    const char* text;
    const char* why;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.text; }

const Case kCases[] = {
    {0.0, "0.000000", "zero"},
    {-0.0, "-0.000000", "a set sign bit is written for -0"},
    {-1e-9, "-0.000000", "a negative value that rounds to zero"},
    {0.3934693402873666, "0.393469", "ordinary"},
    {0.9999996, "1.000000", "the carry adds an integer digit"},
    {-1.718281828459045, "-1.718282", "negative"},
    // 1/128 x 10^6 = 7812.5 exactly: ties go to even, so 1/128 rounds down
    // and 3/128 (23437.5) rounds up; a neighbour moves off the tie.
    {std::nextafter(1.0 / 128, 0.0), "0.007812", "just below a tie"},
    {1.0 / 128, "0.007812", "on a tie, to even (down)"},
    {std::nextafter(1.0 / 128, 1.0), "0.007813", "just above a tie"},
    {3.0 / 128, "0.023438", "on a tie, to even (up)"},
    {std::nextafter(1e13, 0.0), "9999999999999.998047", "the last magnitude with real decimals"},
    {1e13, "10000000000000.000000", "first of the digit procedure: estimate low, carry"},
    {123456789012345.67, "123456789012345.671900", "19 digits, then zeros"},
    {-1e22, "-10000000000000000000000.000000", "scaled to exactly 10^19: carry adds a digit"},
    {5e22, "49999999999999995800000.000000", "estimate one low, corrected upward"},
    {1e39, "999999999999999939700000000000000000000.0", "39 integer digits: one decimal"},
    {9.999999999999999e39, "9999999999999999095000000000000000000000", "40 digits: no point"},
    {1e40, "1.000000000000000030400000000000000000000e+40", "41 digits: exponent notation"},
    {1.7976931348623157e308, "1.797693134862315708000000000000000000000e+308",
     "three exponent digits"},
    {kInf, "+INF", "the plus is written"},
    {-kInf, "-INF", "minus infinity"},
    {kNaN, "+NAN", "NaN with its sign bit clear"},
    {-kNaN, "-NAN", "NaN with its sign bit set"},
};

class NumberTextCase : public testing::TestWithParam<Case> {};

TEST_P(NumberTextCase, FormatsTheResultLine) {
    const Case& c = GetParam();
    SCOPED_TRACE(c.why);
    EXPECT_EQ(FormatResultLine(c.value), std::string("P(x<X)=") + c.text + "\n");
}

INSTANTIATE_TEST_SUITE_P(Values, NumberTextCase, testing::ValuesIn(kCases));

TEST(FormatResultLine, NeverExceeds55Characters) {
    // The longest texts: negative, 40 digits and a three-digit exponent.
    EXPECT_EQ(FormatResultLine(-1.7976931348623157e308).size(), 55u);
    EXPECT_LE(FormatResultLine(-9.999999999999999e39).size(), 55u);
}

// The six decimals as the number type gives them: m × 10^6 rounded to 64
// bits, then to an integer, both ties to even.
std::string SixDecimalsOfTheNumberType(double magnitude) {
    const Extended units =
        (Extended(magnitude) * Extended::FromUnsigned(1000000)).RoundedToInteger();
    const int shift = units.IsZero() ? 0 : 63 - units.BinaryExponent();
    const unsigned long long n = units.IsZero() ? 0 : units.Significand() >> shift;
    char text[32];
    std::snprintf(text, sizeof text, "%llu.%06llu", n / 1000000, n % 1000000);
    return text;
}

TEST(NumberText, SixDecimalsRoundAsTheNumberTypeDoes) {
    std::mt19937_64 random(11);
    std::uniform_int_distribution<int> binade(-1074, 43);  // up to 10^13
    for (int i = 0; i < 300000; ++i) {
        double m =
            std::ldexp(1.0 + std::ldexp(static_cast<double>(random() >> 12), -52), binade(random));
        if (i % 2 == 0) {  // next to a halfway point between two millionths
            const double tie = (std::floor(m * 1e6) + 0.5) / 1e6;
            m = std::nextafter(tie, (i % 4 == 0) ? 0.0 : kInf);
        }
        if (!(m < 1e13)) continue;
        ASSERT_EQ(NumberText(m), SixDecimalsOfTheNumberType(m)) << std::hexfloat << m;
    }
}

}  // namespace
}  // namespace kalmur
