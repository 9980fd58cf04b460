// The check that lets the hardware's quotient stand for the twice-rounded
// one. Its reference is the number type: the quotient rounded to a 64-bit
// significand, scaled exactly, then rounded to a double.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "calc/number/extended.h"
#include "calc/number/twice_rounded.h"
#include "calc/number/uint128.h"

namespace kalmur {
namespace {

struct Quotient {
    std::uint64_t numerator;
    int scale;
    std::uint64_t denominator;
};

std::uint64_t TwiceRoundedBits(const Quotient& q) {
    const Extended power =
        Extended::FromFields(false, static_cast<std::uint16_t>(Extended::kExponentBias + q.scale),
                             Extended::kIntegerBit);
    const Extended quotient =
        Extended::FromUnsigned(q.numerator) / Extended::FromUnsigned(q.denominator) * power;
    return __builtin_bit_cast(std::uint64_t, quotient.ToDouble());
}

// What the callers hand in: the hardware's quotient of the two as doubles.
double HardwareQuotient(const Quotient& q) {
    return std::ldexp(static_cast<double>(q.numerator) / static_cast<double>(q.denominator),
                      q.scale);
}

// Operands of every length from 1 to 64 bits, as entries and divisions give.
Quotient RandomQuotient(std::mt19937_64& random) {
    std::uniform_int_distribution<int> length(1, 64), scale(-80, 80);
    const auto operand = [&] {
        const int bits = length(random);
        const std::uint64_t value = random() >> (64 - bits);
        return value | std::uint64_t{1} << (bits - 1);
    };
    const std::uint64_t numerator = operand();
    return {numerator, scale(random), operand()};
}

TEST(TwiceRoundedQuotient, AcceptsOnlyTheTwiceRoundedValue) {
    std::mt19937_64 random(17);
    int accepted = 0, differsFromSingleRounding = 0;
    constexpr int kCases = 1000000;
    for (int i = 0; i < kCases; ++i) {
        const Quotient q = RandomQuotient(random);
        const std::uint64_t expected = TwiceRoundedBits(q);
        const double hardware = HardwareQuotient(q);
        if (__builtin_bit_cast(std::uint64_t, hardware) != expected) ++differsFromSingleRounding;
        // The hardware's value and both neighbours of the right one.
        const double right = __builtin_bit_cast(double, expected);
        for (double candidate :
             {hardware, std::nextafter(right, 0.0), std::nextafter(right, 1e300)}) {
            const std::uint64_t bits =
                TwiceRoundedQuotient(candidate, q.numerator, q.scale, q.denominator);
            if (bits != kUndecided) {
                ASSERT_EQ(bits, expected)
                    << q.numerator << " 2^" << q.scale << " / " << q.denominator;
            }
        }
        accepted += TwiceRoundedQuotient(right, q.numerator, q.scale, q.denominator) != kUndecided;
        // Far from the quotient by a power of two: the terms compared are
        // shifted to and beyond the ends of 128 bits, and never match.
        const int offset = std::uniform_int_distribution<int>(1, 70)(random);
        for (double far : {std::ldexp(right, offset), std::ldexp(right, -offset)}) {
            ASSERT_EQ(TwiceRoundedQuotient(far, q.numerator, q.scale, q.denominator), kUndecided)
                << q.numerator << " 2^" << q.scale << " / " << q.denominator << " offset "
                << offset;
        }
    }
    // Many hardware quotients are wrong (a long numerator is rounded before
    // the division, and some quotients lie near a halfway point), and the
    // right value is declined only near halfway points and at powers of two.
    EXPECT_GT(differsFromSingleRounding, kCases / 100);
    EXPECT_GT(accepted, kCases * 99 / 100);
}

// Quotients N/D beside a point halfway between two doubles m and m + 1,
// N the nearest integer to (m + 1/2) D with D of 54 bits: within 2^-11 of
// m's last bit from that point, so that the 64-bit rounding often lands on
// it and the tie then goes to the even one of m and m + 1, which is the
// wrong one for the single rounding half of the time.
TEST(TwiceRoundedQuotient, DeclinesNearHalfwayPoints) {
    std::mt19937_64 random(5);
    int singleRoundingWrong = 0;
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t m = (random() >> 11) | std::uint64_t{1} << 52;
        const std::uint64_t d = (random() >> 10) | std::uint64_t{1} << 53;
        // (2m + 1) d / 2^44, rounded: N/D × 2^43 is then m + 1/2 give or take 2^-11.
        const UInt128 twice = MultiplyWide(2 * m + 1, d);
        const std::uint64_t n = ((twice.high << 20) | (twice.low >> 44)) + ((twice.low >> 43) & 1);
        const Quotient q{n, 43, d};
        const std::uint64_t expected = TwiceRoundedBits(q);
        const double below = static_cast<double>(m), above = static_cast<double>(m + 1);
        // Rounded once, it goes up when 2N > (2m + 1) D.
        const UInt128 doubled{n >> 63, n << 1};
        const bool up =
            doubled.high != twice.high ? doubled.high > twice.high : doubled.low > twice.low;
        singleRoundingWrong += __builtin_bit_cast(std::uint64_t, up ? above : below) != expected;
        for (double candidate : {below, above}) {
            const std::uint64_t bits =
                TwiceRoundedQuotient(candidate, q.numerator, q.scale, q.denominator);
            if (bits != kUndecided) {
                ASSERT_EQ(bits, expected) << n << " 2^43 / " << d;
            }
        }
    }
    EXPECT_GT(singleRoundingWrong, 1000);
}

// 1 − e against the number type's subtraction and rounding, for e in
// (0, 1) of every binade down to far below 2^-64, with low bits that put
// 1 − e on and beside the halfway points of both roundings.
TEST(TwiceRoundedComplement, RoundsAsTheNumberTypeDoes) {
    std::mt19937_64 random(3);
    std::uniform_int_distribution<int> belowOne(1, 80);
    constexpr std::uint64_t kLowPatterns[] = {0, 0x400, 0x3FF, 0x401, 0x7FF, 0xC00, 0x800, 1};
    for (int i = 0; i < 1000000; ++i) {
        std::uint64_t significand = random() | Extended::kIntegerBit;
        if (i % 2 == 0)
            significand = (significand & ~std::uint64_t{0xFFF}) | kLowPatterns[i / 2 % 8];
        if (i % 4 == 0) significand |= 0xFFFFFFFFFFFFF000u;  // 1 − e near a power of two
        const Extended e = Extended::FromFields(
            false, static_cast<std::uint16_t>(Extended::kExponentBias - belowOne(random)),
            significand);
        ASSERT_EQ(TwiceRoundedComplement(e),
                  __builtin_bit_cast(std::uint64_t, (Extended(1.0) - e).ToDouble()))
            << std::hex << significand << " 2^-" << std::dec
            << Extended::kExponentBias - e.BiasedExponent();
    }
}

TEST(TwiceRoundedComplement, LeavesEveryOtherValueToTheNumberType) {
    const Extended others[] = {
        Extended(1.0),
        Extended(1.5),
        Extended(0.0),
        Extended(-0.25),
        Extended::Infinity(),
        Extended::FromFields(false, 0, 1),
        Extended::FromFields(false, 0x3FFE, 0x4000000000000000)};  // unnormal
    for (const Extended& e : others) EXPECT_EQ(TwiceRoundedComplement(e), kUndecided);
}

}  // namespace
}  // namespace kalmur
