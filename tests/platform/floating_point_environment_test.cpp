#include "platform/floating_point_environment.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>

namespace {

// Puts the unit in a state the program never runs in, for loading to undo:
// rounding upward, and where an x87 unit exists, single precision. False
// where the processor rounds only to nearest (WebAssembly, whose C library
// answers success and changes nothing).
bool DisturbFloatingPointEnvironment() {
    const bool roundingChanged = std::fesetround(FE_UPWARD) == 0 && std::fegetround() == FE_UPWARD;
#if defined(__x86_64__) || defined(__i386__)
    std::uint16_t singlePrecision = 0x007F;
    __asm__ volatile("fldcw %0" : : "m"(singlePrecision));
#endif
    return roundingChanged;
}

TEST(FloatingPointEnvironment, LoadingRestoresPrecisionAndRounding) {
    if (!DisturbFloatingPointEnvironment()) GTEST_SKIP() << "no other rounding here";
    EXPECT_FALSE(FloatingPointEnvironmentIsLoaded());
    LoadFloatingPointEnvironment();
    EXPECT_TRUE(FloatingPointEnvironmentIsLoaded());
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

TEST(FloatingPointEnvironment, LoadingClearsPendingFaults) {
    volatile double zero = 0.0;
    volatile double quotient = 1.0 / zero;
    (void)quotient;
    LoadFloatingPointEnvironment();
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

}  // namespace
