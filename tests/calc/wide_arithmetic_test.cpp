// The 128-bit product and quotient written out of 32-bit pieces, for the
// processors without a 128-bit integer type, against that type where it
// exists: every bit of both halves, over edge and random operands.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "calc/number/wide_division.h"
#include "calc/number/uint128.h"

#if defined(__SIZEOF_INT128__)

namespace {

__extension__ typedef unsigned __int128 Unsigned128;

constexpr int kRandomCases = 1000000;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

// Operands where carries and digit corrections happen: zeros, all ones,
// single bits, halves full of ones.
std::vector<std::uint64_t> EdgeOperands() {
    std::vector<std::uint64_t> edges = {0, 1, kAllOnes, kAllOnes - 1, 0xFFFFFFFFu,
                                        0x100000000u, 0xFFFFFFFF00000000u, 0x8000000000000000u,
                                        0x8000000000000001u, 0x80000000FFFFFFFFu};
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
        const std::uint64_t shaped = i % 4 == 0 ? divisor | 0xFFFFFFFFu : i % 4 == 1 ? divisor & ~0xFFFFFFFFull : divisor;
        ExpectSameQuotient(random() % shaped, random(), shaped);
    }
}

}  // namespace

#endif
