// e^t to 64 bits, bit for bit, against values computed with MPFR (600-bit
// arithmetic, rounded to nearest) and written as hex literals. The same
// table runs on every platform the program is built for.

#include <gtest/gtest.h>

#include "calc/correctly_rounded_exp.h"
#include "calc/x87_fields.h"

namespace {

struct Case {
    double t;
    long double expected;
    const char* why;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.why; }

const Case kCases[] = {
    {1.0, 0xa.df85458a2bb4a9bp-2L, "e"},
    {-1.0, 0xb.c5ab1b16779be35p-5L, "1/e"},
    {0.5, 0xd.3094c70f034de4cp-3L, "a table step of its own (j = 92)"},
    {-2.5, 0xa.81c2e04a7a1253bp-7L, "negative m and j"},
    {-0.3, 0xb.da6434e1be027dfp-4L, "below 1, j > 0"},
    {1e-10, 0x8.000000036f9bfb4p-3L, "small t: k = 0, the series alone"},
    // Around the ties next to 1: above 1 the ulp is 2^-63, below it 2^-64.
    {0x1.fffffffffffffp-65, 0x8.000000000000000p-3L, "just below the tie 1 + 2^-64"},
    {0x1p-64, 0x8.000000000000001p-3L, "e^t = 1 + 2^-64 + 2^-129: 2^-66 ulp above the tie"},
    {-0x1p-65, 0x8.000000000000000p-3L, "e^t = 1 - 2^-65 + 2^-131: 2^-67 ulp above the tie"},
    {-0x1.0000000000001p-65, 0xf.fffffffffffffffp-4L, "just below the tie 1 - 2^-65"},
    {-0x1.8p-64, 0xf.fffffffffffffffp-4L, "next tie below 1, 2^-64 ulp above it"},
    {0x1p-1022, 0x8.000000000000000p-3L, "smallest normal t"},
    {-0x1p-1022, 0x8.000000000000000p-3L, "smallest normal t, negative"},
    // Around ln 2 and ln2/256, where k changes and e^t crosses a power of two.
    {0x1.62e42fefa39efp-1, 0xf.ffffffffffffe54p-3L, "ln 2 rounded down: just below 2"},
    {0x1.62e42fefa39fp-1, 0x8.00000000000032ap-2L, "ln 2 rounded up: just above 2"},
    {0x1.62e42fefa39efp-9, 0x8.058d7d2d5e5f6b0p-3L, "ln2/256: the border of k = 0 and k = 1"},
    {-0x1.62e42fefa39efp-9, 0xf.f4ecb59511ec8a7p-4L, "-ln2/256"},
    {0x1.62e42fefa39efp-8, 0x8.0b1ed4fd999ab6ap-3L, "ln2/128: r near 0 for k = 1"},
    // Near both limits: m = 1023 ... 1024 and m = -1022 ... -1023.
    {0x1.62e42fefa39eep+9, 0xf.fffffffffd950d8p1020L, "1024 ln 2 rounded down twice"},
    {0x1.62e42fefa39efp+9, 0xf.ffffffffff950d8p1020L, "1024 ln 2 rounded down"},
    {0x1.62e41ffffffffp+9, 0xf.fe022b497e4ede4p1020L, "largest t below the overflow limit"},
    {700.0, 0xe.ca2efa7c7647118p1006L, "large t"},
    {-700.0, 0x8.a79587dc983f856p-1013L, "large negative t"},
    {-708.0, 0xb.e455914464d5ac4p-1025L, "result below the smallest normal double"},
    {-0x1.6232affffffffp+9, 0x8.00dd86b71413096p-1025L, "smallest t above the underflow limit"},
};

class CorrectlyRoundedExpCase : public testing::TestWithParam<Case> {};

TEST_P(CorrectlyRoundedExpCase, GivesTheNearest64BitValue) {
    const Case& c = GetParam();
    EXPECT_TRUE(CorrectlyRoundedExp(c.t).SameBits(X87Fields(c.expected))) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Table, CorrectlyRoundedExpCase, testing::ValuesIn(kCases));

}  // namespace
