// CorrectlyRoundedExp against MPFR's e^t rounded to nearest with a 64-bit
// significand, over random arguments spread over the whole range: uniform
// in t, uniform over the binades (every exponent from 2^-1022 up alike), and
// near the small powers of two where e^t sits next to a tie. Linux only: the
// portable table test covers the other builds.

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "calc/correctly_rounded_exp.h"
#include "calc/x87_fields.h"

namespace {

constexpr double kOverflowLimit = 709.7822265625;
constexpr double kUnderflowLimit = -708.39599609375;
constexpr int kArgumentsPerKind = 40000;

long double ReferenceExp(double t) {
    mpfr_t x, y;
    mpfr_init2(x, 53);
    mpfr_init2(y, 64);
    mpfr_set_d(x, t, MPFR_RNDN);
    mpfr_exp(y, x, MPFR_RNDN);
    const long double result = mpfr_get_ld(y, MPFR_RNDN);  // exact: 64 bits
    mpfr_clear(x);
    mpfr_clear(y);
    return result;
}

bool InRange(double t) {
    return t > kUnderflowLimit && t < kOverflowLimit && std::fpclassify(t) == FP_NORMAL;
}

// Counts the arguments from `next` whose result differs from MPFR's,
// reporting the first few.
template <typename Generator>
int Disagreements(Generator next) {
    int count = 0;
    for (int i = 0; i < kArgumentsPerKind; ++i) {
        const double t = next();
        if (!InRange(t)) continue;
        if (!CorrectlyRoundedExp(t).SameBits(X87Fields(ReferenceExp(t)))) {
            if (++count <= 5) ADD_FAILURE() << "t = " << std::hexfloat << t;
        }
    }
    return count;
}

TEST(ExpReference, AgreesUniformlyOverTheRange) {
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> uniform(kUnderflowLimit, kOverflowLimit);
    EXPECT_EQ(Disagreements([&] { return uniform(random); }), 0);
}

TEST(ExpReference, AgreesOverEveryBinade) {
    std::mt19937_64 random(2);
    EXPECT_EQ(Disagreements([&] {
                  // Sign and fraction at random, biased exponent 1 ... 1032
                  // (2^-1022 ... 2^9).
                  const std::uint64_t exponent = 1 + random() % 1032;
                  const std::uint64_t signAndFraction = random() & 0x800FFFFFFFFFFFFFu;
                  return std::bit_cast<double>(signAndFraction | exponent << 52);
              }),
              0);
}

TEST(ExpReference, AgreesNextToTheTiesNearOne) {
    // t = +-(small odd integer) * 2^-q, a few ulps either side: 1 + t lies on
    // or next to a halfway point for q from 64 on.
    std::mt19937_64 random(3);
    EXPECT_EQ(Disagreements([&] {
                  const double odd = static_cast<double>(2 * (random() % 8) + 1);
                  const int q = 60 + static_cast<int>(random() % 16);
                  double t = std::ldexp(random() & 1 ? odd : -odd, -q - 3);
                  for (int step = static_cast<int>(random() % 5); step > 0; --step) {
                      t = std::nextafter(t, random() & 1 ? 1.0 : -1.0);
                  }
                  return t;
              }),
              0);
}

}  // namespace
