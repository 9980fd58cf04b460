// The exponential against MPFR: CorrectlyRoundedExp's fields against e^t
// rounded to nearest with a 64-bit significand, over random arguments
// spread over the whole range, next to the ties near 1, at the table's
// steps, at the range ends and at the arguments nearest to a tie that a
// search found; the fixed-point approximations within their error bound;
// the one-word way's answers;
// and the table's constants. The fields are read from MPFR as integers,
// so this runs the same on every processor. Linux only: the portable
// table test covers the other builds.

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "calc/exponential/correctly_rounded_exp.h"
#include "calc/exponential/exp_approximation.h"
#include "calc/exponential/exp_table.h"
#include "calc/exponential/quick_exp.h"

namespace kalmur {
namespace {

constexpr double kOverflowLimit = 709.7822265625;
constexpr double kUnderflowLimit = -708.39599609375;
constexpr int kArgumentsPerKind = 100000;

// An MPFR number of the given precision, cleared at the end of the scope.
class Real {
public:
    explicit Real(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
    ~Real() { mpfr_clear(value_); }
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;
    mpfr_ptr operator*() { return value_; }

private:
    mpfr_t value_;
};

// x × 2^scale rounded to nearest, as `words` 64-bit words, most significant first.
std::vector<std::uint64_t> WordsOf(mpfr_ptr x, long scale, int words) {
    Real scaled(mpfr_get_prec(x));
    mpfr_mul_2si(*scaled, x, scale, MPFR_RNDN);
    mpz_t integer;
    mpz_init(integer);
    mpfr_get_z(integer, *scaled, MPFR_RNDN);
    std::vector<std::uint64_t> result(words);
    for (int i = words - 1; i >= 0; --i) {
        result[i] = mpz_get_ui(integer) & 0xFFFFFFFFu;  // unsigned long may have 32 bits
        mpz_fdiv_q_2exp(integer, integer, 32);
        result[i] |= static_cast<std::uint64_t>(mpz_get_ui(integer) & 0xFFFFFFFFu) << 32;
        mpz_fdiv_q_2exp(integer, integer, 32);
    }
    mpz_clear(integer);
    return result;
}

// e^t rounded to nearest with a 64-bit significand, as fields.
Extended ReferenceExp(double t) {
    Real x(53), y(64);
    mpfr_set_d(*x, t, MPFR_RNDN);
    mpfr_exp(*y, *x, MPFR_RNDN);
    const long exponent = mpfr_get_exp(*y);  // y = 0.1xxx × 2^exponent
    const std::uint64_t significand = WordsOf(*y, 64 - exponent, 1)[0];
    return Extended::FromFields(
        false, static_cast<std::uint16_t>(Extended::kExponentBias + exponent - 1), significand);
}

bool InRange(double t) {
    return t > kUnderflowLimit && t < kOverflowLimit && std::fpclassify(t) == FP_NORMAL;
}

// Counts the arguments whose result differs from MPFR's, reporting the first few.
int Disagreements(const std::vector<double>& arguments) {
    int count = 0;
    for (double t : arguments) {
        if (!InRange(t)) continue;
        const Extended ours = CorrectlyRoundedExp(t);
        const Extended expected = ReferenceExp(t);
        if (!ours.SameBits(expected) && ++count <= 5) {
            ADD_FAILURE() << "t = " << std::hexfloat << t << std::hex << ": 0x"
                          << ours.BiasedExponent() << " 0x" << ours.Significand() << ", expected 0x"
                          << expected.BiasedExponent() << " 0x" << expected.Significand();
        }
    }
    return count;
}

template <typename Generator>
std::vector<double> Arguments(int count, Generator next) {
    std::vector<double> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(next());
    return arguments;
}

std::vector<double> UniformOverTheRange(std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> uniform(kUnderflowLimit, kOverflowLimit);
    return Arguments(kArgumentsPerKind, [&] { return uniform(random); });
}

std::vector<double> UniformOverTheBinades(std::uint64_t seed) {
    std::mt19937_64 random(seed);
    return Arguments(kArgumentsPerKind, [&] {
        // Sign and fraction at random, biased exponent 1 ... 1032 (2^-1022 ... 2^9).
        const std::uint64_t exponent = 1 + random() % 1032;
        return __builtin_bit_cast(double, (random() & 0x800FFFFFFFFFFFFFu) | exponent << 52);
    });
}

// `t` and its `count` neighbours on either side.
void AddWithNeighbours(std::vector<double>& arguments, double t, int count) {
    arguments.push_back(t);
    double below = t, above = t;
    for (int i = 0; i < count; ++i) {
        below = std::nextafter(below, -INFINITY);
        above = std::nextafter(above, INFINITY);
        arguments.push_back(below);
        arguments.push_back(above);
    }
}

TEST(ExpReference, AgreesUniformlyOverTheRange) {
    EXPECT_EQ(Disagreements(UniformOverTheRange(1)), 0);
}

TEST(ExpReference, AgreesOverEveryBinade) { EXPECT_EQ(Disagreements(UniformOverTheBinades(2)), 0); }

TEST(ExpReference, AgreesNextToTheTiesNearOne) {
    // ±(odd) × 2^-q and their neighbours: 1 + t lies on or next to a halfway
    // point from q = 64 on; below 2^-53 the result comes from 1 + t alone,
    // above it from the fixed-point series.
    std::vector<double> arguments;
    for (int q = 50; q <= 70; ++q) {
        for (int odd = 1; odd <= 15; odd += 2) {
            AddWithNeighbours(arguments, std::ldexp(odd, -q - 3), 3);
            AddWithNeighbours(arguments, -std::ldexp(odd, -q - 3), 3);
        }
    }
    std::mt19937_64 random(3);
    for (int i = 0; i < kArgumentsPerKind / 10; ++i) {
        // Random t of 2^-70 ... 2^-20.
        const std::uint64_t exponent = 1023 - 70 + random() % 51;
        arguments.push_back(
            __builtin_bit_cast(double, (random() & 0x800FFFFFFFFFFFFFu) | exponent << 52));
    }
    EXPECT_EQ(Disagreements(arguments), 0);
}

TEST(ExpReference, AgreesAtTheTableSteps) {
    // t next to k ln2/256, where k changes and r is near 0 or ln2/256.
    Real ln2(200), step(200);
    mpfr_const_log2(*ln2, MPFR_RNDN);
    std::mt19937_64 random(4);
    std::uniform_int_distribution<long> steps(-261700, 262143);
    std::vector<double> arguments;
    for (int i = 0; i < kArgumentsPerKind / 7; ++i) {
        const long k = i < 600 ? i - 300 : steps(random);
        mpfr_mul_si(*step, *ln2, k, MPFR_RNDN);
        mpfr_div_2ui(*step, *step, 8, MPFR_RNDN);
        AddWithNeighbours(arguments, mpfr_get_d(*step, MPFR_RNDN), 3);
    }
    EXPECT_EQ(Disagreements(arguments), 0);
}

TEST(ExpReference, AgreesAtTheRangeEnds) {
    std::vector<double> arguments;
    double top = kOverflowLimit, bottom = kUnderflowLimit;
    for (int i = 0; i < kArgumentsPerKind / 2; ++i) {
        top = std::nextafter(top, 0.0);
        bottom = std::nextafter(bottom, 0.0);
        arguments.push_back(top);
        arguments.push_back(bottom);
    }
    EXPECT_EQ(Disagreements(arguments), 0);
}

// Arguments whose e^t lies nearest to a halfway point, with the distance in
// units of the last kept bit: the closest of 24,000,000 random arguments
// (tools/exp_table/find_near_ties.cpp), and -2^-32, where 1 + t + t²/2 is a
// halfway point and e^t lies t³/6 below it.
const double kNearTies[] = {
    -0x1p-32,                // 3.9e-11 below
    -0x1.2c3f0bd2e4917p-12,  // 1.5e-9 above
    0x1.89453fe2903cp+8,     // 1.1e-8 above
    0x1.f90fef4ff56e8p-1,    // 3.3e-8 below
    0x1.4db727b66cb4p+7,     // 3.6e-8 above
    0x1.0c680000120b5p-51,   // 6.7e-8 above
    0x1.dc6a383125b08p+7,    // 7.7e-8 above
    0x1.4145ffb7c0e04p-23,   // 1.0e-7 below
    0x1.72037c81da6bp+8,     // 1.0e-7 above
    -0x1.9a8dafffffd2dp-45,  // 1.0e-7 above
    -0x1.953e86b349321p+8,   // 1.2e-7 above
    -0x1.d98855b07951ap-18,  // 1.4e-7 below
    0x1.970d5f7ffd7b4p-39,   // 1.5e-7 above
};

TEST(ExpReference, AgreesNearestToATie) {
    std::vector<double> arguments;
    for (double t : kNearTies) AddWithNeighbours(arguments, t, 1);
    EXPECT_EQ(Disagreements(arguments), 0);
}

// |approximation − e^t| in units of the approximation's last bit.
template <std::size_t Words>
double ApproximationError(double t) {
    const ExpApproximation<Words> approximation = ApproximateExp<Words>(DecodedNormal(t));
    Real x(53), exact(400), value(400);
    mpfr_set_d(*x, t, MPFR_RNDN);
    mpfr_exp(*exact, *x, MPFR_RNDN);
    mpfr_set_ui(*value, 0, MPFR_RNDN);
    for (std::uint64_t word : approximation.significand) {
        mpfr_mul_2ui(*value, *value, 64, MPFR_RNDN);
        mpfr_add_d(*value, *value, static_cast<double>(word >> 32) * 0x1p32, MPFR_RNDN);
        mpfr_add_d(*value, *value, static_cast<double>(word & 0xFFFFFFFFu), MPFR_RNDN);
    }
    // exact in units of the last bit: e^t × 2^(64 Words − 1 − exponent)
    mpfr_mul_2si(*exact, *exact, 64 * static_cast<long>(Words) - 1 - approximation.exponent,
                 MPFR_RNDN);
    mpfr_sub(*value, *value, *exact, MPFR_RNDN);
    return std::fabs(mpfr_get_d(*value, MPFR_RNDN));
}

template <std::size_t Words>
double LargestApproximationError(const std::vector<double>& arguments) {
    double largest = 0;
    for (double t : arguments) {
        if (InRange(t) && std::fabs(t) >= 0x1p-53) {
            largest = std::fmax(largest, ApproximationError<Words>(t));
        }
    }
    return largest;
}

std::vector<double> ApproximationArguments() {
    std::vector<double> arguments = UniformOverTheRange(5);
    arguments.resize(kArgumentsPerKind / 10);
    std::vector<double> binades = UniformOverTheBinades(6);
    arguments.insert(arguments.end(), binades.begin(), binades.begin() + kArgumentsPerKind / 10);
    for (double t : kNearTies) arguments.push_back(t);
    AddWithNeighbours(arguments, 0x1p-53, 2);
    AddWithNeighbours(arguments, -0x1p-53, 2);
    AddWithNeighbours(arguments, std::nextafter(kOverflowLimit, 0.0), 2);
    AddWithNeighbours(arguments, std::nextafter(kUnderflowLimit, 0.0), 2);
    return arguments;
}

TEST(ExpReference, ApproximationsStayWithinTheirErrorBound) {
    // The rounding decision rests on this bound (measured: about 3.4 units).
    const std::vector<double> arguments = ApproximationArguments();
    EXPECT_LT(LargestApproximationError<2>(arguments), kExpErrorBound);
    EXPECT_LT(LargestApproximationError<4>(arguments), kExpErrorBound);
}

TEST(ExpReference, FourWordsRoundAlikeAndDecide) {
    // The precise path is rarely taken by CorrectlyRoundedExp: run it directly.
    std::vector<double> arguments = ApproximationArguments();
    int disagreements = 0;
    for (double t : arguments) {
        if (!InRange(t) || std::fabs(t) < 0x1p-53) continue;
        const ExpApproximation<4> approximation = ApproximateExp<4>(DecodedNormal(t));
        EXPECT_TRUE(IsRoundingDecided(approximation)) << std::hexfloat << t;
        if (!Rounded(approximation).SameBits(ReferenceExp(t)) && ++disagreements <= 5) {
            ADD_FAILURE() << "t = " << std::hexfloat << t;
        }
    }
    EXPECT_EQ(disagreements, 0);
}

TEST(ExpReference, OneWordDecidesMostArgumentsAndOnlyRightly) {
    const std::vector<double> arguments = ApproximationArguments();
    int answered = 0, considered = 0, disagreements = 0;
    for (double t : arguments) {
        if (!InRange(t) || std::fabs(t) < 0x1p-53) continue;
        ++considered;
        const Extended quick = QuickCorrectlyRoundedExp(DecodedNormal(t));
        if (quick.IsZero()) continue;
        ++answered;
        if (!quick.SameBits(ReferenceExp(t)) && ++disagreements <= 5) {
            ADD_FAILURE() << "t = " << std::hexfloat << t;
        }
    }
    EXPECT_EQ(disagreements, 0);
    EXPECT_GT(answered, considered * 9 / 10);  // it declines about 1 in 32
}

TEST(ExpReference, TableHoldsTheRoundedConstants) {
    Real ln2(1000), value(1000);
    mpfr_const_log2(*ln2, MPFR_RNDN);
    mpfr_ui_div(*value, kTableSteps, *ln2, MPFR_RNDN);
    EXPECT_EQ(WordsOf(*value, 55, 1)[0], kStepsPerUnitScaled);
    mpfr_div_ui(*value, *ln2, kTableSteps, MPFR_RNDN);
    EXPECT_EQ(WordsOf(*value, 64 * kStepWords, kStepWords),
              std::vector<std::uint64_t>(kStep, kStep + kStepWords));
    for (int j = 0; j < kTableSteps; ++j) {
        mpfr_set_si(*value, j, MPFR_RNDN);
        mpfr_div_ui(*value, *value, kTableSteps, MPFR_RNDN);
        mpfr_exp2(*value, *value, MPFR_RNDN);
        EXPECT_EQ(WordsOf(*value, 64 * kTableWords - 1, kTableWords),
                  std::vector<std::uint64_t>(kPowersOfTwo[j], kPowersOfTwo[j] + kTableWords))
            << "j = " << j;
    }
}

}  // namespace
}  // namespace kalmur
