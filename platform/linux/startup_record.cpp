#include "platform/operating_system.h"

// Linux launchers pass no show command: the record carries none.
operating_system::StartupRecord operating_system::ReadStartupRecord() { return {}; }
