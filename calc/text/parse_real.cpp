// ParseReal: an entry text to a double, read as the characters say
// (calc/text/entry_scanner.h), then converted by the hardware's division
// where that is shown to agree, else with a 64-bit significand.

#include "calc/text/parse_real.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "calc/number/double_bits.h"
#include "calc/number/twice_rounded.h"
#include "calc/text/entry_scanner.h"
#include "calc/text/power_of_ten.h"
#include "platform/fault_map.h"

namespace kalmur {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// What people type: a significand over 10^0 ... 10^22, every one an exact
// double, as are 5^0 ... 5^22.
constexpr int kQuickDecimals = 22;
constexpr std::array<double, kQuickDecimals + 1> kExactPowersOfTen{
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::array<std::uint64_t, kQuickDecimals + 1> kPowersOfFive = [] {
    std::array<std::uint64_t, kQuickDecimals + 1> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
    return powers;
}();

// significand × 10^q for q from −22 to 0 by the hardware's division, where
// that is shown to be what the twice-rounded way below gives (nearly
// always); else kUndecided.
std::uint64_t QuickQuotient(std::uint64_t significand, int q) {
    if (q > 0 || q < -kQuickDecimals) return kUndecided;
    constexpr std::uint64_t kExactIntegers = std::uint64_t{1} << 53;  // each a double as it is
    if (q == 0 && significand <= kExactIntegers) {
        return BitsOf(static_cast<double>(significand));
    }
    const double candidate = static_cast<double>(significand) / kExactPowersOfTen[-q];
    return TwiceRoundedQuotient(candidate, significand, q, kPowersOfFive[-q]);
}

// significand x 10^q with a 64-bit significand, rounded once. A value beyond
// that range raises the overflow fault. Kept: not where 10^|q| itself is
// already infinite (q above 4932), which gives infinity without a fault
// (tests/calc/parse_real_test.cpp: "10^q itself infinite: no fault").
Extended ScaledSignificand(const DecimalText& number, int q) {
    const Extended power = PowerOfTen(static_cast<unsigned>(std::abs(q)));
    const Extended significand = Extended::FromUnsigned(number.significand);
    const Extended value = q >= 0 ? significand * power : significand / power;
    if (value.IsInfinite() && !power.IsInfinite()) RaiseFault(kFaultFloatOverflow);
    return value;
}

// The nearest double, except at both ends of the range. Kept: from 2^1023
// up to 2^1024 the value is cut toward zero, so it never becomes infinity,
// and below 2^-1074 it is zero, not rounded up (tests/calc/parse_real_test.cpp:
// "cut toward zero in the top binade", "below 2^-1074 is 0, not rounded up").
double ToDouble(Extended magnitude) {
    if (magnitude.IsZero()) return 0.0;
    const int exponent = magnitude.BinaryExponent();
    if (exponent >= 1024) return kInfinity;
    if (exponent < -1074) return 0.0;
    const double rounded = magnitude.ToDouble();
    if (exponent == 1023 && Extended(rounded) > magnitude) return std::nextafter(rounded, 0.0);
    return rounded;
}

double MagnitudeOf(const DecimalText& number) {
    using Kind = DecimalText::Kind;
    switch (number.kind) {
        case Kind::kNoDigits: return 0.0;
        case Kind::kInfinity: return kInfinity;
        case Kind::kNaN: return std::numeric_limits<double>::quiet_NaN();
        case Kind::kDigits: break;
    }
    // Kept: an explicit exponent beyond every range decides alone, whatever
    // the digits (tests/calc/parse_real_test.cpp: "the exponent alone decides").
    if (number.exponent > static_cast<int>(kMaxDecimalExponent)) return kInfinity;
    if (number.exponent < -static_cast<int>(kMaxDecimalExponent)) return 0.0;
    const int q = number.exponent + number.pointPosition - number.significandDigits;
    const std::uint64_t quick = QuickQuotient(number.significand, q);
    if (quick != kUndecided) return DoubleOf(quick);
    return ToDouble(ScaledSignificand(number, q));
}

}  // namespace
}  // namespace kalmur

std::uint64_t ParseRealBits(std::string_view text) {
    using namespace kalmur;
    const DecimalText number = ScanDecimalText(text);
    const double value = std::copysign(MagnitudeOf(number), number.negative ? -1.0 : 1.0);
    return BitsOf(value);
}
