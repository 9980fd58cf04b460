// Extended against MPFR, for every processor (no x87 needed): the finite
// operands of ExtendedOperands through + − × ÷, RoundedToInteger and
// ToDouble, each result rounded once by MPFR to 64 bits within the x87's
// exponent range, subnormals rounded to their own precision. Values cross
// between the two by integers (significand and exponent), never through a
// floating-point type of the machine.
//
// 10^5 cases per operation; KALMUR_EXTENDED_REFERENCE_CASES sets another count.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

// The uintmax_t functions of MPFR need <cstdint> first.
#include <mpfr.h>

#include "calc/number/extended.h"
#include "calc/extended_cases.h"
#include "calc/extended_operands.h"

namespace kalmur {
namespace {

constexpr long long kDefaultCases = 100000;
constexpr int kPrecision = 64;
// MPFR writes x = m × 2^e with m in [1/2, 1). The largest finite value,
// (2 − 2^-63) × 2^16383, has e = 16384; the smallest subnormal, 2^-16445,
// has e = −16444; the smallest normal, 2^-16382, has e = −16381.
constexpr mpfr_exp_t kLargestExponent = 16384;
constexpr mpfr_exp_t kSmallestExponent = -16444;
// An Extended of biased exponent E ≥ 1 is S × 2^(E − 16446); subnormals
// have E = 1 in this formula.
constexpr int kFieldsOffset = Extended::kExponentBias + 63;

long long CaseCount() {
    return kalmur::CaseCount("KALMUR_EXTENDED_REFERENCE_CASES", kDefaultCases);
}

class Mpfr {
public:
    explicit Mpfr(mpfr_prec_t precision = kPrecision) { mpfr_init2(value_, precision); }
    ~Mpfr() { mpfr_clear(value_); }
    Mpfr(const Mpfr&) = delete;
    Mpfr& operator=(const Mpfr&) = delete;
    mpfr_ptr get() { return value_; }

private:
    mpfr_t value_;
};

// Exact: the significand as an integer, scaled by a power of two.
void SetFromExtended(mpfr_ptr target, Extended value) {
    const int exponent = (value.BiasedExponent() == 0 ? 1 : value.BiasedExponent()) - kFieldsOffset;
    mpfr_set_uj_2exp(target, value.Significand(), exponent, MPFR_RNDN);
    if (value.Negative()) mpfr_neg(target, target, MPFR_RNDN);
}

// The fields of an MPFR value already rounded into Extended's format. NaN
// (only 0 ÷ 0 among finite operands) is the x87's indefinite NaN.
Extended ToExtended(mpfr_srcptr value) {
    const bool negative = mpfr_signbit(value) != 0;
    if (mpfr_nan_p(value)) {
        return Extended::FromFields(true, Extended::kSpecialExponent,
                                    Extended::kIntegerBit | Extended::kIntegerBit >> 1);
    }
    if (mpfr_inf_p(value)) return Extended::Infinity(negative);
    if (mpfr_zero_p(value)) return Extended::FromFields(negative, 0, 0);
    const mpfr_exp_t exponent = mpfr_get_exp(value);
    Mpfr scaled;  // |value| × 2^(64 − e): the significand, in [2^63, 2^64)
    mpfr_mul_2si(scaled.get(), value, kPrecision - exponent, MPFR_RNDN);
    mpfr_abs(scaled.get(), scaled.get(), MPFR_RNDN);
    const std::uint64_t significand = mpfr_get_uj(scaled.get(), MPFR_RNDN);
    const long biasedExponent = exponent - kPrecision + kFieldsOffset;
    if (biasedExponent >= 1) {
        return Extended::FromFields(negative, static_cast<std::uint16_t>(biasedExponent),
                                    significand);
    }
    return Extended::FromFields(negative, 0, significand >> (1 - biasedExponent));
}

// Switches MPFR to the x87's exponent range for one test.
class ExtendedReference : public ::testing::Test {
protected:
    void SetUp() override {
        savedMin_ = mpfr_get_emin();
        savedMax_ = mpfr_get_emax();
        ASSERT_TRUE(mpfr_set_emin(kSmallestExponent) == 0 && mpfr_set_emax(kLargestExponent) == 0);
    }
    void TearDown() override {
        mpfr_set_emin(savedMin_);
        mpfr_set_emax(savedMax_);
    }

private:
    mpfr_exp_t savedMin_ = 0;
    mpfr_exp_t savedMax_ = 0;
};

// The value itself if it is a finite value MPFR can be given, else another.
Extended Finite(ExtendedOperands& operands, Extended value) {
    return value.IsFinite() && IsCanonical(value) ? value : operands.Finite();
}

using MpfrBinary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
using SoftwareBinary = Extended (*)(Extended, Extended);

// One rounding to 64 bits, then mpfr_subnormalize, told by the ternary
// value which way the first went, rounds a subnormal result once from the
// exact value (no double rounding).
Extended Reference(MpfrBinary operation, Extended a, Extended b) {
    Mpfr x, y, result;
    SetFromExtended(x.get(), a);
    SetFromExtended(y.get(), b);
    const int ternary = operation(result.get(), x.get(), y.get(), MPFR_RNDN);
    mpfr_subnormalize(result.get(), ternary, MPFR_RNDN);
    return ToExtended(result.get());
}

template <typename Pick>
void RunBinary(const char* operation, std::uint64_t seed, Pick pick, SoftwareBinary software,
               MpfrBinary reference) {
    RunCases(operation, CaseCount(), seed, [&](ExtendedOperands& operands) {
        const OperandPair drawn = (operands.*pick)();
        const Extended a = Finite(operands, drawn.a), b = Finite(operands, drawn.b);
        return CompareFields([&] { return HexFields(a) + ", " + HexFields(b); }, software(a, b),
                             "MPFR", Reference(reference, a, b));
    });
}

TEST_F(ExtendedReference, Sum) {
    RunBinary(
        "a + b", 1, &ExtendedOperands::ForSum, [](Extended a, Extended b) { return a + b; },
        mpfr_add);
}

TEST_F(ExtendedReference, Difference) {
    RunBinary(
        "a - b", 2, &ExtendedOperands::ForSum, [](Extended a, Extended b) { return a - b; },
        mpfr_sub);
}

TEST_F(ExtendedReference, Product) {
    RunBinary(
        "a * b", 3, &ExtendedOperands::ForProduct, [](Extended a, Extended b) { return a * b; },
        mpfr_mul);
}

TEST_F(ExtendedReference, Quotient) {
    RunBinary(
        "a / b", 4, &ExtendedOperands::ForQuotient, [](Extended a, Extended b) { return a / b; },
        mpfr_div);
}

TEST_F(ExtendedReference, RoundedToInteger) {
    RunCases("RoundedToInteger", CaseCount(), 8, [](ExtendedOperands& operands) {
        const Extended value = Finite(operands, operands.ForRounding());
        Mpfr x, result;
        SetFromExtended(x.get(), value);
        mpfr_rint(result.get(), x.get(), MPFR_RNDN);  // ties to even
        return CompareFields([&] { return HexFields(value); }, value.RoundedToInteger(), "MPFR",
                             ToExtended(result.get()));
    });
}

// mpfr_get_d rounds once to a double, subnormal or not, and beyond its
// range to ±∞; the double's bits are compared.
TEST_F(ExtendedReference, ToDouble) {
    RunCases("ToDouble", CaseCount(), 5, [](ExtendedOperands& operands) -> std::string {
        const Extended value = Finite(operands, operands.ForToDouble());
        Mpfr x;
        SetFromExtended(x.get(), value);
        const double expected = mpfr_get_d(x.get(), MPFR_RNDN);
        const double software = value.ToDouble();
        if (std::memcmp(&software, &expected, sizeof software) == 0) return {};
        return HexFields(value) + " gives " + HexBits(software) + ", MPFR " + HexBits(expected);
    });
}

}  // namespace
}  // namespace kalmur
