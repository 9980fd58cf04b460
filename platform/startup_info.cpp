/*
 * Copies the system layer's startup record, field by field, into the structure callers read.
 */
#include "platform/startup_info.h"

#include "platform/operating_system.h"

STARTUPINFOA GetStartupInfoA() {
    const operating_system::StartupRecord record = operating_system::ReadStartupRecord();
    STARTUPINFOA startup;
    startup.dwFlags = record.flags;
    startup.wShowWindow = record.showWindow;
    return startup;
}
