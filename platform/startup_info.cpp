#include "platform/startup_info.h"

STARTUPINFOA GetStartupInfoA() { return {}; }
