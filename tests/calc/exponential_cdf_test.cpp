// ExponentialCdf on doubles, for the combinations no entry text reaches
// directly, and the exponential's two limits.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "calc/exponential/range_checked_exp.h"
#include "calc/calculation.h"
#include "platform/exceptions.h"
#include "support/recording_presenter.h"

namespace kalmur {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// The sign of this NaN matters to the table: negating it flips only the sign bit, and with X =
// +inf the two signs expect different results, 1 for -kNaN but -inf and a notice for kNaN.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kSubnormal = 0x1p-1070;

struct Case {
    double lambda;
    double x;
    double probability;  // compared bit for bit
    // Number of message boxes expected during the call. It is matched exactly, so an extra box
    // fails a case as surely as a missing one.
    int notices;
    const char* why;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.why; }

// The exponent is t = -x/lambda and the result 1 - e^t. With lambda = -1 and x = 709.7822265625, t
// is that same limit, e^t becomes +inf with one notice, and 1 - inf gives -inf.
const Case kCases[] = {
    {kNaN, -1, 0.0, 0, "X <= 0 gives +0 whatever lambda is"},
    {1, -kInf, 0.0, 0, "X = -inf"},
    {kNaN, -0.0, 0.0, 0, "X = -0 is not above 0"},
    {0.0, 0.0, 0.0, 0, "X = 0 with lambda 0: no division happens"},
    {0.0, kInf, 1.0, 0, "X = +inf, lambda +0: t = -inf, no fault"},
    {-0.0, kInf, -kInf, 1, "X = +inf, lambda -0: t = +inf"},
    {-1, kInf, -kInf, 1, "X = +inf, lambda < 0"},
    {kInf, 1, 0.0, 0, "lambda = +inf: t = -0, e^t = 1, P = +0"},
    {-kInf, 1, 0.0, 0, "lambda = -inf: t = +0"},
    {-kNaN, kInf, 1.0, 0, "lambda's NaN, sign set, wins over X = +inf"},
    {kNaN, kInf, -kInf, 1, "lambda's NaN, sign clear"},
    {1e300, 1e-300, 0.0, 0, "t too small for a double becomes -0 without a fault"},
    {1, kSubnormal, 0.0, 0, "subnormal t: e^t is exactly 1"},
    {-1, 709.7822265625, -kInf, 1, "t on the overflow limit"},
    {1, 708.39599609375, 1.0, 0, "t on the underflow limit: e^t = 0"},
};

class Cdf : public testing::TestWithParam<Case> {};

TEST_P(Cdf, GivesTheProbability) {
    const Case& c = GetParam();
    SCOPED_TRACE(c.why);
    // Has to exist before the calculation, since it collects the boxes shown while the call runs.
    RecordingPresenter boxes;
    const double p = ExponentialCdf(c.lambda, c.x);
    // Comparing bits tells +0 from -0, which == would treat as equal.
    EXPECT_EQ(__builtin_bit_cast(std::uint64_t, p),
              __builtin_bit_cast(std::uint64_t, c.probability))
        << "got " << p;
    EXPECT_EQ(static_cast<int>(boxes.Boxes().size()), c.notices);
}

INSTANTIATE_TEST_SUITE_P(Doubles, Cdf, testing::ValuesIn(kCases));

// The first two divide a nonzero X by a zero of either sign, the third is inf/inf, and the last is
// a finite quotient, 1e10 × 2^1074, too large for a double.
TEST(Cdf, RaisesTheDivisionFaults) {
    EXPECT_THROW(ExponentialCdf(0.0, 1), EZeroDivide);
    EXPECT_THROW(ExponentialCdf(-0.0, 0x1p-1074), EZeroDivide);
    EXPECT_THROW(ExponentialCdf(kInf, kInf), EInvalidOp);
    EXPECT_THROW(ExponentialCdf(1, -kNaN), EInvalidOp);
    EXPECT_THROW(ExponentialCdf(0x1p-1074, 1e10), EOverflow);
}

TEST(Exponential, LimitsAreExactDoubles) {
    RecordingPresenter boxes;
    const double overflowLimit = 709.7822265625;
    const double underflowLimit = -708.39599609375;
    EXPECT_TRUE(Exponential(std::nextafter(overflowLimit, 0.0)).IsFinite());
    EXPECT_TRUE(Exponential(overflowLimit).IsInfinite());
    EXPECT_GT(Exponential(std::nextafter(underflowLimit, 0.0)), Extended());
    EXPECT_TRUE(Exponential(underflowLimit).IsZero());
    EXPECT_TRUE(Exponential(-kInf).IsZero());
    // Of the five calls only the one on the overflow limit shows a box; reaching the underflow
    // limit or -inf is silent.
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST(Exponential, KeepsSixtyFourBits) {
    // e^1 to 64 bits is 0xa.df85458a2bb4a9bp-2; a double would drop the tail.
    EXPECT_TRUE(Exponential(1.0).SameBits(Extended::FromFields(false, 0x4000, 0xADF85458A2BB4A9B)));
    EXPECT_TRUE(Exponential(-0.0).SameBits(Extended(1.0)));
    // e^t is about 1 - 2^-1074, far closer to 1 than half a unit of the 64th bit, so it rounds to
    // exactly 1.
    EXPECT_TRUE(Exponential(-0x1p-1074).SameBits(Extended(1.0)));
}

}  // namespace
}  // namespace kalmur
