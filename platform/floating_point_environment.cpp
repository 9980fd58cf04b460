#include "platform/floating_point_environment.h"

#include <cfenv>
#include <cstdint>

#include "platform/operating_system.h"

// The calculation's 64-bit-significand arithmetic is done in software, so
// only the x87 unit, where one exists, needs its precision set: the system
// default there may carry less (53 bits on Windows), and code of the
// toolkit or the C library that uses long double should see the same unit
// on every start.
#if defined(__x86_64__) || defined(__i386__)

namespace {

// x87 control word: all six faults masked, 64-bit precision, round to
// nearest.
constexpr std::uint16_t kX87ControlWord = 0x037F;
constexpr std::uint32_t kSseControlMask = 0xFFC0;  // everything but the flags

std::uint16_t X87ControlWord() {
    std::uint16_t word;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

std::uint32_t SseControl() {
    std::uint32_t csr;
    __asm__ volatile("stmxcsr %0" : "=m"(csr));
    return csr & kSseControlMask;
}

}  // namespace

void LoadFloatingPointEnvironment() {
    operating_system::ResetFloatingPointEnvironment();
    std::uint16_t word = kX87ControlWord;
    __asm__ volatile("fldcw %0" : : "m"(word));
}

bool FloatingPointEnvironmentIsLoaded() {
    return X87ControlWord() == kX87ControlWord &&
           SseControl() == operating_system::kDefaultSseControl;
}

#else

void LoadFloatingPointEnvironment() { operating_system::ResetFloatingPointEnvironment(); }

bool FloatingPointEnvironmentIsLoaded() { return std::fegetround() == FE_TONEAREST; }

#endif
