#include <cfenv>

#include "platform/operating_system.h"

void operating_system::ResetFloatingPointEnvironment() {
    std::fesetenv(FE_DFL_ENV);
}
