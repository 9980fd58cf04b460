/*
 * Reads the process's startup flags and show value; the latter counts only with
 * STARTF_USESHOWWINDOW among the flags.
 */
#include <windows.h>

#include "platform/operating_system.h"

operating_system::StartupRecord operating_system::ReadStartupRecord() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    return {static_cast<std::uint32_t>(startup.dwFlags), startup.wShowWindow};
}
