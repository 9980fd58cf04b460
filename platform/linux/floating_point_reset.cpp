#include <cfenv>

#include "platform/operating_system.h"

// glibc's default environment: round to nearest, every fault masked and
// cleared, in the x87 and the SSE unit alike.
void operating_system::ResetFloatingPointEnvironment() { std::fesetenv(FE_DFL_ENV); }
