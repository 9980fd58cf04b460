// The whole calculation as "EXCUTE" runs it: both texts converted, the
// probability computed, the result line formatted.

#include <gtest/gtest.h>

#include <string>

#include "calc/calculation.h"
#include "platform/exceptions.h"
#include "support/recording_presenter.h"

namespace {

struct Case {
    const char* lambda;
    const char* x;
    const char* outcome;  // the line without its line feed, or the exception class
    bool notice;          // whether the math-error notice came first
};

void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.lambda << "\", \"" << c.x << '"'; }

std::string Calculate(const Case& c) {
    try {
        const double lambda = ParseReal(c.lambda);
        const double x = ParseReal(c.x);
        std::string line = FormatResultLine(ExponentialCdf(lambda, x));
        EXPECT_EQ(line.back(), '\n');
        line.pop_back();
        return line;
    } catch (const EZeroDivide&) {
        return "EZeroDivide";
    } catch (const EInvalidOp&) {
        return "EInvalidOp";
    } catch (const EOverflow&) {
        return "EOverflow";
    }
}

constexpr Case kCases[] = {
    {"1", "1", "P(x<X)=0.632121", false},
    {"2", "3", "P(x<X)=0.776870", false},
    {"2", "1", "P(x<X)=0.393469", false},
    {"1000", "0.001", "P(x<X)=0.000001", false},
    {"1", "50", "P(x<X)=1.000000", false},
    {"10", "0", "P(x<X)=0.000000", false},
    {"0", "0", "P(x<X)=0.000000", false},
    {"", "", "P(x<X)=0.000000", false},
    {"0", "1", "EZeroDivide", false},
    {"", "1", "EZeroDivide", false},
    {"1e-999", "1", "EZeroDivide", false},    // too small for a double: 0
    {"-", "1", "EZeroDivide", false},         // a lone sign: -0
    {"1", "+NAN", "EInvalidOp", false},
    {"+NAN", "-1", "P(x<X)=0.000000", false},
    {"-NAN", "1", "P(x<X)=1.000000", false},  // exp of a NaN with its sign set: 0
    {"+NAN", "1", "P(x<X)=-INF", true},       // exp of a NaN with its sign clear
    {"1", "+INF", "P(x<X)=1.000000", false},
    {"+INF", "1", "P(x<X)=0.000000", false},
    {"+INF", "+INF", "EInvalidOp", false},
    {"-INF", "+INF", "EInvalidOp", false},
    {"1", "1e999", "P(x<X)=1.000000", false},
    {"1e-300", "1e300", "EOverflow", false},
    {"-1e-300", "1e300", "EOverflow", false},
    {"-1", "1", "P(x<X)=-1.718282", false},
    {"-1", "1e-9", "P(x<X)=-0.000000", false},
    {"-1", "86", "P(x<X)=-22352466037347149740000000000000000000.00", false},
    {"-1", "90", "P(x<X)=-1220403294317840834000000000000000000000", false},
    {"-1", "136", "P(x<X)=-1.158909542413885397000000000000000000000e+59", false},
    {"-1", "800", "P(x<X)=-INF", true},
    {"-", "+INF", "P(x<X)=-INF", true},       // -0 turns X = +inf into t = +inf
    {"1", "2e4932", "EOverflow", false},
    {"2e4932", "+NAN", "EOverflow", false},   // the lambda text is converted first
};

class Calculation : public testing::TestWithParam<Case> {};

TEST_P(Calculation, GivesTheResultLineOrFault) {
    const Case& c = GetParam();
    SCOPED_TRACE(std::string("lambda \"") + c.lambda + "\", X \"" + c.x + "\"");
    RecordingPresenter boxes;
    EXPECT_EQ(Calculate(c), c.outcome);
    EXPECT_EQ(boxes.Boxes().size(), c.notice ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(EntryTexts, Calculation, testing::ValuesIn(kCases));

TEST(Calculation, SameFaultTwiceLeavesNothingBehind) {
    EXPECT_THROW(ExponentialCdf(ParseReal("0"), ParseReal("1")), EZeroDivide);
    EXPECT_THROW(ExponentialCdf(ParseReal("0"), ParseReal("1")), EZeroDivide);
    EXPECT_EQ(FormatResultLine(ExponentialCdf(2, 1)), "P(x<X)=0.393469\n");
}

}  // namespace
