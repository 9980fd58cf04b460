#include "calc/text/six_decimal_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "calc/number/digit_division.h"
#include "calc/number/double_bits.h"
#include "calc/number/uint128.h"
#include "calc/text/power_of_ten.h"

namespace kalmur {

namespace {

constexpr int kDecimals = 6;
constexpr std::uint64_t kMillion = 1000000;  // 10^kDecimals
constexpr double kLargeMagnitude = 1e13;     // from here on digits run out
// Kept: from 10^13 only 19 digits are computed and the rest written as
// zeros, and beyond 40 digits the text turns to exponent notation
// (tests/calc/six_decimal_text_test.cpp: "19 digits, then zeros", "41 digits: exponent notation").
constexpr int kMaxProducedDigits = 19;  // digits computed; the rest are zeros
constexpr int kMaxWrittenDigits = 40;   // digits written, padding included

// The bits of an integer-valued, non-negative `value` below 2^128: the
// formatter's N has up to 20 digits after a carry, more than 64 bits hold.
UInt128 IntegerBits(Extended value) {
    if (value.IsZero()) return {0, 0};
    const int exponent = value.BiasedExponent() - Extended::kExponentBias;
    const std::uint64_t significand = value.Significand();
    if (exponent < 63) return {0, significand >> (63 - exponent)};
    const int shift = exponent - 63;  // below 64 here
    return {shift == 0 ? 0 : significand >> (64 - shift), significand << shift};
}

// (high × 2^64 + low) / 2^count, rounded to nearest with ties to even,
// for 1 <= count <= 64 and a quotient below 2^64; a quotient of 2^64 − 1
// rounded up comes back as 0.
std::uint64_t ShiftedRoundingToEven(UInt128 n, int count) {
    const UInt128 split = ShiftedLeft(n, 64 - count);  // the quotient, then the rest as a fraction
    return split.high + RoundsUpToEven(split.high, split.low);
}

// n / 10, leaving n % 10 in `remainder`.
UInt128 DividedByTen(UInt128 n, unsigned& remainder) {
    std::array<std::uint64_t, 2> words{n.high, n.low};
    remainder = static_cast<unsigned>(DivideBySmall(words, 10));
    return {words[0], words[1]};
}

std::string DecimalDigits(UInt128 n, int width) {
    std::string digits(static_cast<std::size_t>(width), '0');
    for (auto it = digits.rbegin(); it != digits.rend() && (n.high | n.low) != 0; ++it) {
        unsigned digit;
        n = DividedByTen(n, digit);
        *it = static_cast<char>('0' + digit);
    }
    return digits;
}

// m × 10^6 as the calculation rounds it: to a 64-bit significand first,
// then to an integer, both to nearest with ties to even; for m below 10^13
// the result is below 2^64. m = M × 2^e exactly, so M × 10^6 (at most 73
// bits) is held exactly and rounded twice as integers.
std::uint64_t MillionthsOf(double magnitude) {
    const DoubleFields fields = FieldsOf(magnitude);
    const bool subnormal = fields.biasedExponent == 0;
    const std::uint64_t significand =
        subnormal ? fields.fraction : fields.fraction | kDoubleImplicitBit;
    const int exponent =
        (subnormal ? 1 : fields.biasedExponent) - kDoubleExponentBias - kDoubleFractionBits;
    const UInt128 product = MultiplyWide(significand, kMillion);
    // To 64 significant bits: drop the bits above them from the low word.
    const int excess = product.high == 0 ? 0 : 64 - std::countl_zero(product.high);
    const Significand64 kept =
        excess == 0 ? Significand64{product.low, exponent}
                    : RoundedToEven(ShiftedLeft(product, 64 - excess), exponent + excess);
    if (kept.exponent >= 0) return kept.bits << kept.exponent;
    if (kept.exponent < -64) return 0;  // below 1/2
    return ShiftedRoundingToEven({0, kept.bits}, -kept.exponent);
}

// "00", "01", ... "99": two digits a step.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

char* WriteDigitPair(std::uint64_t pair, char* end) {
    end -= 2;
    std::memcpy(end, &kDigitPairs[2 * pair], 2);
    return end;
}

// The six decimals of n < 10^6, backwards from `end`: the three pairs are
// worked out side by side rather than one after another.
char* WriteSixDecimals(std::uint64_t n, char* end) {
    end = WriteDigitPair(n % 100, end);
    end = WriteDigitPair(n / 100 % 100, end);
    return WriteDigitPair(n / 10000, end);
}

// n's digits, at least one, backwards from `end`.
char* WriteWholeNumber(std::uint64_t n, char* end) {
    for (; n >= 100; n /= 100) end = WriteDigitPair(n % 100, end);
    if (n >= 10) return WriteDigitPair(n, end);
    *--end = static_cast<char>('0' + n);
    return end;
}

// First estimate of the number of integer digits, from the binary exponent b
// and the first seven fraction bits f of magnitude = 2^b x (1 + m):
// ceil((19728 b + 154 f) / 65536), where 19728 / 65536 ~ log10(2). It may be
// one off either way; the caller corrects it.
int EstimatedIntegerDigits(double magnitude) {
    const int b = std::ilogb(magnitude);
    const int f = static_cast<int>(FieldsOf(magnitude).fraction >> 45);
    const int numerator = 19728 * b + 154 * f;  // positive: b >= 43 here
    return (numerator + 65535) / 65536;
}

Extended TimesPowerOfTen(double magnitude, int exponent) {
    const Extended m(magnitude);
    return exponent >= 0 ? m * PowerOfTen(static_cast<unsigned>(exponent))
                         : m / PowerOfTen(static_cast<unsigned>(-exponent));
}

std::string FixedNotation(const std::string& digits, int integerDigits) {
    const auto split = static_cast<std::size_t>(integerDigits);
    if (digits.size() <= split) return digits;
    return digits.substr(0, split) + "." + digits.substr(split);
}

std::string ExponentNotation(const std::string& digits, int integerDigits) {
    return digits.substr(0, 1) + "." + digits.substr(1) + "e+" + std::to_string(integerDigits - 1);
}

// From 10^13: r integer digits (estimated, then corrected), k = min(r + 6, 19)
// digits computed, zeros up to min(r + 6, 40) digits. r is at least 13 here,
// so k starts at 19 and r stays positive.
std::string LargeMagnitudeText(double magnitude) {
    int r = EstimatedIntegerDigits(magnitude);
    int k = std::min(r + kDecimals, kMaxProducedDigits);
    const Extended scaled = TimesPowerOfTen(magnitude, k - r);
    // Correct a one-off estimate; the scaled value is not scaled again.
    if (scaled > PowerOfTen(static_cast<unsigned>(k))) {
        ++r, ++k;
    } else if (scaled < PowerOfTen(static_cast<unsigned>(k - 1))) {
        --r, --k;
    }
    const Extended n = scaled.RoundedToInteger();
    std::string digits;
    if (n == PowerOfTen(static_cast<unsigned>(k))) {  // rounding carried into a new digit
        digits = DecimalDigits(IntegerBits(n), k + 1);
        ++r;
    } else {
        digits = DecimalDigits(IntegerBits(n), k);
    }
    digits.resize(static_cast<std::size_t>(std::min(r + kDecimals, kMaxWrittenDigits)), '0');
    return r <= kMaxWrittenDigits ? FixedNotation(digits, r) : ExponentNotation(digits, r);
}

}  // namespace

bool HasShortNumberText(double value) { return std::fabs(value) < kLargeMagnitude; }

// The magnitude in millionths, split into integer part and six decimals.
char* WriteShortNumberText(double value, char* end) {
    const std::uint64_t units = MillionthsOf(std::fabs(value));
    char* start = WriteSixDecimals(units % kMillion, end);
    *--start = '.';
    start = WriteWholeNumber(units / kMillion, start);
    // Kept: a set sign bit is written even where the digits are all zeros
    // (tests/calc/six_decimal_text_test.cpp: "a negative value that rounds to zero").
    if (std::signbit(value)) *--start = '-';
    return start;
}

std::string NumberText(double value) {
    const bool negative = std::signbit(value);
    if (std::isinf(value)) return negative ? "-INF" : "+INF";
    if (std::isnan(value)) return negative ? "-NAN" : "+NAN";
    if (HasShortNumberText(value)) {
        char text[kLongestShortNumberText];
        return std::string(WriteShortNumberText(value, std::end(text)), std::end(text));
    }
    std::string text = LargeMagnitudeText(std::fabs(value));
    if (negative) text.insert(text.begin(), '-');
    return text;
}

}  // namespace kalmur
