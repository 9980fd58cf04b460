#include "platform/floating_point_environment.h"

#include <cstdint>

#include "platform/operating_system.h"

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64,
              "the calculation needs long double with a 64-bit significand");

namespace {

// x87 control word: all six faults masked, 64-bit precision, round to
// nearest. SSE control: all faults masked, round to nearest.
constexpr std::uint16_t kX87ControlWord = 0x037F;
constexpr std::uint32_t kSseControlMask = 0xFFC0;  // everything but the flags
constexpr std::uint32_t kSseControl = 0x1F80;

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
    // The system's default may carry less precision (53 bits on Windows).
    std::uint16_t word = kX87ControlWord;
    __asm__ volatile("fldcw %0" : : "m"(word));
}

bool FloatingPointEnvironmentIsLoaded() {
    return X87ControlWord() == kX87ControlWord && SseControl() == kSseControl;
}
