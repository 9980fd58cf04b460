#include <cfenv>
#include <cstdint>

#include "platform/operating_system.h"

void operating_system::ResetFloatingPointEnvironment() {
    // MinGW's fesetenv re-initialises the x87 unit alone (FE_DFL_ENV is a
    // fninit) and never loads the SSE unit's MXCSR, so that unit would keep
    // its rounding and its flags: it is loaded here, round to nearest, every
    // fault masked, no flag. (_controlfp_s is no way either: under Wine it
    // reports success and leaves the x87 precision as it was.)
    std::fesetenv(FE_DFL_ENV);
    std::uint32_t sseControl = kDefaultSseControl;
    __asm__ volatile("ldmxcsr %0" : : "m"(sseControl));
}
