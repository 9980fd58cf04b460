// e^t to 64 bits, field for field, against values computed with MPFR (e^t
// rounded to nearest with a 64-bit significand) and written in hex, so no
// compiler rounds them; and the rounding decision of the fixed-point
// approximation at the edges of its window. The same tables run on every
// processor the program is built for.

#include <gtest/gtest.h>

#include "calc/exponential/correctly_rounded_exp.h"
#include "calc/exponential/exp_approximation.h"

namespace kalmur {
namespace {

struct Case {
    double t;
    std::uint16_t biasedExponent;  // 0x3FFF: [1, 2)
    std::uint64_t significand;
    const char* why;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.why; }

const Case kCases[] = {
    {1.0, 0x4000, 0xADF85458A2BB4A9B, "e"},
    {-1.0, 0x3FFD, 0xBC5AB1B16779BE35, "1/e"},
    {0.5, 0x3FFF, 0xD3094C70F034DE4C, "a table step of its own (j = 184)"},
    {-2.5, 0x3FFB, 0xA81C2E04A7A1253B, "negative m and j"},
    {-0.3, 0x3FFE, 0xBDA6434E1BE027DF, "below 1, j > 0"},
    {1e-10, 0x3FFF, 0x8000000036F9BFB4, "small t: k = 0, the series alone"},
    // Around the ties next to 1: above 1 the ulp is 2^-63, below it 2^-64;
    // below 2^-53 e^t rounds as 1 + t does, a tie going up.
    {0x1.fffffffffffffp-65, 0x3FFF, 0x8000000000000000, "just below the tie 1 + 2^-64"},
    {0x1p-64, 0x3FFF, 0x8000000000000001, "e^t = 1 + 2^-64 + 2^-129: 2^-66 ulp above the tie"},
    {-0x1p-65, 0x3FFF, 0x8000000000000000, "e^t = 1 - 2^-65 + 2^-131: 2^-67 ulp above the tie"},
    {-0x1.0000000000001p-65, 0x3FFE, 0xFFFFFFFFFFFFFFFF, "just below the tie 1 - 2^-65"},
    {-0x1.8p-64, 0x3FFE, 0xFFFFFFFFFFFFFFFF, "next tie below 1, 2^-64 ulp above it"},
    {0x1.fffffffffffffp-54, 0x3FFF, 0x8000000000000400, "largest t decided from 1 + t"},
    {-0x1.fffffffffffffp-54, 0x3FFE, 0xFFFFFFFFFFFFF800, "largest -t decided from 1 + t"},
    {0x1p-53, 0x3FFF, 0x8000000000000400, "smallest t of the series"},
    {-0x1p-53, 0x3FFE, 0xFFFFFFFFFFFFF800, "smallest -t of the series"},
    {0x1p-1022, 0x3FFF, 0x8000000000000000, "smallest normal t"},
    {-0x1p-1022, 0x3FFF, 0x8000000000000000, "smallest normal t, negative"},
    // Near ties: 1 + t + t²/2 is the halfway point 1 - 2^-32 + 2^-65 and
    // e^t lies t³/6 (4e-11 ulp) below it; the others came out of a search.
    {-0x1p-32, 0x3FFE, 0xFFFFFFFF00000000, "4e-11 ulp below a tie"},
    {-0x1.2c3f0bd2e4917p-12, 0x3FFE, 0xFFED3CBF506E126E, "1.5e-9 ulp above a tie"},
    {0x1.89453fe2903cp+8, 0x4236, 0xA55A77CD36718690, "1.1e-8 ulp above a tie"},
    {0x1.f90fef4ff56e8p-1, 0x4000, 0xABA0EB458D77713A, "3.3e-8 ulp below a tie"},
    // Around ln 2 and ln2/256, where k changes and e^t crosses a power of two.
    {0x1.62e42fefa39efp-1, 0x3FFF, 0xFFFFFFFFFFFFFE54, "ln 2 rounded down: just below 2"},
    {0x1.62e42fefa39fp-1, 0x4000, 0x800000000000032A, "ln 2 rounded up: just above 2"},
    {0x1.62e42fefa39efp-9, 0x3FFF, 0x8058D7D2D5E5F6B0,
     "ln2/256 rounded down: k = 0, r just below ln2/256"},
    {0x1.62e42fefa39fp-9, 0x3FFF, 0x8058D7D2D5E5F6B4, "ln2/256 rounded up: k = 1, r just above 0"},
    {-0x1.62e42fefa39efp-9, 0x3FFE, 0xFF4ECB59511EC8A7,
     "-ln2/256 rounded down: k = -1, r just above 0"},
    {0x1.62e42fefa39efp-8, 0x3FFF, 0x80B1ED4FD999AB6A, "ln2/128 rounded down: k = 1"},
    {0x1.62e42fefa39fp-8, 0x3FFF, 0x80B1ED4FD999AB73, "ln2/128 rounded up: k = 2"},
    // Near both limits: m = 1023 ... 1024 and m = -1022 ... -1023.
    {0x1.62e42fefa39eep+9, 0x43FE, 0xFFFFFFFFFFD950D8, "1024 ln 2 rounded down twice"},
    {0x1.62e42fefa39efp+9, 0x43FE, 0xFFFFFFFFFFF950D8, "1024 ln 2 rounded down"},
    {0x1.62e41ffffffffp+9, 0x43FE, 0xFFE022B497E4EDE4, "largest t below the overflow limit"},
    {700.0, 0x43F0, 0xECA2EFA7C7647118, "large t"},
    {-700.0, 0x3C0D, 0x8A79587DC983F856, "large negative t"},
    {-708.0, 0x3C01, 0xBE455914464D5AC4, "result below the smallest normal double"},
    {-0x1.6232affffffffp+9, 0x3C01, 0x800DD86B71413096, "smallest t above the underflow limit"},
};

class CorrectlyRoundedExpCase : public testing::TestWithParam<Case> {};

TEST_P(CorrectlyRoundedExpCase, GivesTheNearest64BitValue) {
    const Case& c = GetParam();
    const Extended result = CorrectlyRoundedExp(c.t);
    EXPECT_FALSE(result.Negative());
    EXPECT_EQ(result.BiasedExponent(), c.biasedExponent);
    EXPECT_EQ(result.Significand(), c.significand);
}

INSTANTIATE_TEST_SUITE_P(Table, CorrectlyRoundedExpCase, testing::ValuesIn(kCases));

// A two-word approximation in [1, 2): the 64 bits kept and the 64 below.
ExpApproximation<2> WithBelow(std::uint64_t kept, std::uint64_t below) {
    return {{kept, below}, 0};
}

TEST(ExpRounding, DecidesOnlyOutsideTheErrorBoundAroundTheHalfwayPoint) {
    constexpr std::uint64_t kHalfway = 0x8000000000000000u;
    const std::uint64_t kept = 0xC000000000000000u;
    EXPECT_FALSE(IsRoundingDecided(WithBelow(kept, kHalfway)));
    EXPECT_FALSE(IsRoundingDecided(WithBelow(kept, kHalfway - kExpErrorBound)));
    EXPECT_FALSE(IsRoundingDecided(WithBelow(kept, kHalfway + kExpErrorBound)));
    EXPECT_TRUE(IsRoundingDecided(WithBelow(kept, kHalfway - kExpErrorBound - 1)));
    EXPECT_TRUE(IsRoundingDecided(WithBelow(kept, kHalfway + kExpErrorBound + 1)));
    EXPECT_TRUE(IsRoundingDecided(WithBelow(kept, 0)));
    EXPECT_TRUE(IsRoundingDecided(WithBelow(kept, ~std::uint64_t{0})));
    // Four words: the three below the kept one count together.
    const ExpApproximation<4> justAbove = {{kept, kHalfway, 0, kExpErrorBound + 1}, 0};
    const ExpApproximation<4> within = {{kept, kHalfway, 0, kExpErrorBound}, 0};
    const ExpApproximation<4> justBelow = {{kept, kHalfway - 1, ~std::uint64_t{0}, ~kExpErrorBound},
                                           0};
    EXPECT_TRUE(IsRoundingDecided(justAbove));
    EXPECT_FALSE(IsRoundingDecided(within));
    EXPECT_TRUE(IsRoundingDecided(justBelow));
}

TEST(ExpRounding, RoundsToNearestTiesToEvenAndCarriesIntoTheExponent) {
    constexpr std::uint64_t kHalfway = 0x8000000000000000u;
    const auto fields = [](const Extended& x) {
        return std::pair(x.BiasedExponent(), x.Significand());
    };
    using Fields = std::pair<std::uint16_t, std::uint64_t>;
    EXPECT_EQ(fields(Rounded(WithBelow(0xC000000000000000u, kHalfway - 1))),
              Fields(0x3FFF, 0xC000000000000000u));
    EXPECT_EQ(fields(Rounded(WithBelow(0xC000000000000000u, kHalfway + 1))),
              Fields(0x3FFF, 0xC000000000000001u));
    EXPECT_EQ(fields(Rounded(WithBelow(0xC000000000000000u, kHalfway))),
              Fields(0x3FFF, 0xC000000000000000u));
    EXPECT_EQ(fields(Rounded(WithBelow(0xC000000000000001u, kHalfway))),
              Fields(0x3FFF, 0xC000000000000002u));
    EXPECT_EQ(fields(Rounded(WithBelow(~std::uint64_t{0}, kHalfway + 1))),
              Fields(0x4000, 0x8000000000000000u));
    const ExpApproximation<2> large = {{0x8000000000000000u, 0}, 1024};
    EXPECT_EQ(fields(Rounded(large)), Fields(0x43FF, 0x8000000000000000u));
}

}  // namespace
}  // namespace kalmur
