#include "platform/floating_point_environment.h"

#include <gtest/gtest.h>

#include <cfenv>

namespace {

TEST(FloatingPointEnvironment, LoadingRestoresPrecisionAndRounding) {
    std::fesetround(FE_UPWARD);
    std::uint16_t singlePrecision = 0x007F;
    __asm__ volatile("fldcw %0" : : "m"(singlePrecision));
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
