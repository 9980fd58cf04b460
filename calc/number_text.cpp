#include "calc/number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "calc/power_of_ten.h"

namespace {

constexpr int kDecimals = 6;
constexpr double kLargeMagnitude = 1e13;    // from here on digits run out
constexpr int kMaxProducedDigits = 19;      // digits computed; the rest are zeros
constexpr int kMaxWrittenDigits = 40;       // digits written, padding included

__extension__ typedef unsigned __int128 Digits;  // up to 20 digits after a carry

std::string DecimalDigits(Digits n, int width) {
    std::string digits(static_cast<std::size_t>(width), '0');
    for (auto it = digits.rbegin(); it != digits.rend() && n != 0; ++it, n /= 10) {
        *it = static_cast<char>('0' + static_cast<int>(n % 10));
    }
    return digits;
}

Digits PowerOfTenDigits(int k) {
    Digits power = 1;
    for (int i = 0; i < k; ++i) power *= 10;
    return power;
}

// Below 10^13: the magnitude times 10^6, rounded to an integer with ties to
// even, split into integer part and six decimals.
std::string SixDecimals(double magnitude) {
    const long double scaled = static_cast<long double>(magnitude) * PowerOfTen(kDecimals);
    const auto units = static_cast<std::uint64_t>(std::rint(scaled));
    constexpr std::uint64_t kUnitsPerOne = 1'000'000;
    char text[32];
    char* end = std::to_chars(text, text + sizeof text, units / kUnitsPerOne).ptr;
    *end++ = '.';
    const std::string decimals = DecimalDigits(units % kUnitsPerOne, kDecimals);
    return std::string(text, end) + decimals;
}

// First estimate of the number of integer digits, from the binary exponent b
// and the first seven fraction bits f of magnitude = 2^b x (1 + m):
// ceil((19728 b + 154 f) / 65536), where 19728 / 65536 ~ log10(2). It may be
// one off either way; the caller corrects it.
int EstimatedIntegerDigits(double magnitude) {
    const int b = std::ilogb(magnitude);
    const int f = static_cast<int>((__builtin_bit_cast(std::uint64_t, magnitude) >> 45) & 0x7F);
    const int numerator = 19728 * b + 154 * f;  // positive: b >= 43 here
    return (numerator + 65535) / 65536;
}

long double TimesPowerOfTen(double magnitude, int exponent) {
    const long double m = magnitude;
    return exponent >= 0 ? m * PowerOfTen(static_cast<unsigned>(exponent))
                         : m / PowerOfTen(static_cast<unsigned>(-exponent));
}

std::string FixedNotation(const std::string& digits, int integerDigits) {
    const auto split = static_cast<std::size_t>(integerDigits);
    if (digits.size() <= split) return digits;
    return digits.substr(0, split) + "." + digits.substr(split);
}

std::string ExponentNotation(const std::string& digits, int integerDigits) {
    return digits.substr(0, 1) + "." + digits.substr(1) + "e+" +
           std::to_string(integerDigits - 1);
}

// From 10^13: r integer digits (estimated, then corrected), k = min(r + 6, 19)
// digits computed, zeros up to min(r + 6, 40) digits. r is at least 13 here,
// so k starts at 19 and r stays positive.
std::string LargeMagnitudeText(double magnitude) {
    int r = EstimatedIntegerDigits(magnitude);
    int k = std::min(r + kDecimals, kMaxProducedDigits);
    const long double scaled = TimesPowerOfTen(magnitude, k - r);
    // Correct a one-off estimate; the scaled value is not scaled again.
    if (scaled > PowerOfTen(static_cast<unsigned>(k))) {
        ++r, ++k;
    } else if (scaled < PowerOfTen(static_cast<unsigned>(k - 1))) {
        --r, --k;
    }
    const auto n = static_cast<Digits>(std::rint(scaled));
    std::string digits;
    if (n == PowerOfTenDigits(k)) {  // rounding carried into a new digit
        digits = DecimalDigits(n, k + 1);
        ++r;
    } else {
        digits = DecimalDigits(n, k);
    }
    digits.resize(static_cast<std::size_t>(std::min(r + kDecimals, kMaxWrittenDigits)), '0');
    return r <= kMaxWrittenDigits ? FixedNotation(digits, r) : ExponentNotation(digits, r);
}

}  // namespace

std::string NumberText(double value) {
    const bool negative = std::signbit(value);
    if (std::isinf(value)) return negative ? "-INF" : "+INF";
    if (std::isnan(value)) return negative ? "-NAN" : "+NAN";
    const double magnitude = std::fabs(value);
    const std::string sign = negative ? "-" : "";
    if (magnitude < kLargeMagnitude) return sign + SixDecimals(magnitude);
    return sign + LargeMagnitudeText(magnitude);
}
