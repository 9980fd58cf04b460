// The 128-bit product and quotient written out of 32-bit pieces, for the
// processors without a 128-bit integer type, against that type where it
// exists: every bit of both halves, over edge and random operands. Then the
// rounding of the upper half by the lower and the sticky shift, on every
// processor.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "calc/number/wide_division.h"
#include "calc/number/uint128.h"

#if defined(__SIZEOF_INT128__)

namespace kalmur {
namespace {

__extension__ typedef unsigned __int128 Unsigned128;

constexpr int kRandomCases = 1000000;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

// Operands where carries and digit corrections happen: zeros, all ones,
// single bits, halves full of ones.
std::vector<std::uint64_t> EdgeOperands() {
    std::vector<std::uint64_t> edges = {0,
                                        1,
                                        kAllOnes,
                                        kAllOnes - 1,
                                        0xFFFFFFFFu,
                                        0x100000000u,
                                        0xFFFFFFFF00000000u,
                                        0x8000000000000000u,
                                        0x8000000000000001u,
                                        0x80000000FFFFFFFFu};
    for (int bit = 0; bit < 64; bit += 7) edges.push_back(std::uint64_t{1} << bit);
    return edges;
}

void ExpectSameProduct(std::uint64_t a, std::uint64_t b) {
    const Unsigned128 expected = static_cast<Unsigned128>(a) * b;
    const UInt128 product = MultiplyWideInHalves(a, b);
    ASSERT_EQ(product.high, static_cast<std::uint64_t>(expected >> 64)) << a << " × " << b;
    ASSERT_EQ(product.low, static_cast<std::uint64_t>(expected)) << a << " × " << b;
}

// For a divisor with its top bit set and high < divisor.
void ExpectSameQuotient(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
    const Unsigned128 dividend = (static_cast<Unsigned128>(high) << 64) | low;
    const WideDivision division = DivideWideInDigits(high, low, divisor);
    ASSERT_EQ(division.quotient, static_cast<std::uint64_t>(dividend / divisor))
        << high << ":" << low << " / " << divisor;
    ASSERT_EQ(division.remainder, static_cast<std::uint64_t>(dividend % divisor))
        << high << ":" << low << " / " << divisor;
}

TEST(WideArithmetic, ProductInHalvesMatchesTheWideType) {
    for (std::uint64_t a : EdgeOperands()) {
        for (std::uint64_t b : EdgeOperands()) ExpectSameProduct(a, b);
    }
    std::mt19937_64 random(3);
    for (int i = 0; i < kRandomCases; ++i) ExpectSameProduct(random(), random());
}

TEST(WideArithmetic, LongDivisionMatchesTheWideType) {
    std::mt19937_64 random(5);
    const auto normalized = [](std::uint64_t x) { return x | 0x8000000000000000u; };
    for (std::uint64_t d : EdgeOperands()) {
        const std::uint64_t divisor = normalized(d);
        for (std::uint64_t high : EdgeOperands()) {
            for (std::uint64_t low : EdgeOperands()) {
                if (high < divisor) ExpectSameQuotient(high, low, divisor);
            }
        }
        ExpectSameQuotient(divisor - 1, kAllOnes, divisor);  // the largest quotient
    }
    for (int i = 0; i < kRandomCases; ++i) {
        const std::uint64_t divisor = normalized(random());
        // Divisors whose lower half is full of ones or empty need the most corrections.
        const std::uint64_t shaped = i % 4 == 0   ? divisor | 0xFFFFFFFFu
                                     : i % 4 == 1 ? divisor & ~0xFFFFFFFFull
                                                  : divisor;
        ExpectSameQuotient(random() % shaped, random(), shaped);
    }
}

}  // namespace
}  // namespace kalmur

#endif

namespace kalmur {
namespace {

struct RoundingCase {
    UInt128 value;
    std::uint64_t bits;  // the rounded upper half
    int exponent;        // 0, or 1 where it carried into the next binade
    const char* why;
};

constexpr std::uint64_t kAllOnesWord = ~std::uint64_t{0};

const RoundingCase kRoundingCases[] = {
    {{kTopBit, kTopBit - 1}, kTopBit, 0, "just below the tie: down"},
    {{kTopBit, kTopBit}, kTopBit, 0, "on the tie, even: stays"},
    {{kTopBit + 1, kTopBit}, kTopBit + 2, 0, "on the tie, odd: up to even"},
    {{kTopBit, kTopBit + 1}, kTopBit + 1, 0, "just above the tie: up"},
    {{kAllOnesWord, kTopBit}, kTopBit, 1, "up from all ones: 2^63 of the next binade"},
    {{kAllOnesWord, kTopBit - 1}, kAllOnesWord, 0, "all ones, down: no carry"},
    {{0, kTopBit - 1}, 0, 0, "a subnormal's zero upper half rounding down is no carry"},
    {{0, kTopBit + 1}, 1, 0, "a subnormal's zero upper half rounding up"},
};

TEST(WideArithmetic, RoundsTheUpperHalfToEvenWithTheCarry) {
    for (const RoundingCase& c : kRoundingCases) {
        SCOPED_TRACE(c.why);
        const Significand64 rounded = RoundedToEven(c.value, 0);
        EXPECT_EQ(rounded.bits, c.bits);
        EXPECT_EQ(rounded.exponent, c.exponent);
    }
}

TEST(WideArithmetic, ShiftKeepsWhatFallsOutAsTheStickyBit) {
    const UInt128 x{0x8000000000000001u, 1};
    EXPECT_EQ(ShiftedRightSticky(x, 0).low, 1u);
    EXPECT_EQ(ShiftedRightSticky(x, 1).low,
              kTopBit | 1u);  // the high's 1 comes down, low's 1 sticks
    EXPECT_EQ(ShiftedRightSticky(x, 64).low, x.high | 1u);     // the whole low word sticks
    EXPECT_EQ(ShiftedRightSticky(x, 126).low, 2u | 1u);        // the top bit, and the rest sticks
    EXPECT_EQ(ShiftedRightSticky({kTopBit, 0}, 126).low, 2u);  // nothing else to stick
    EXPECT_EQ(ShiftedRightSticky(x, 200).low, 1u);             // only the sticky bit is left
    EXPECT_EQ(ShiftedRightSticky({0, 0}, 200).low, 0u);        // nothing to stick
    EXPECT_EQ(ShiftedRightSticky(x, 1).high, x.high >> 1);
}

}  // namespace
}  // namespace kalmur
