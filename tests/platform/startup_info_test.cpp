/*
 * Checks the show command by having the test program start itself. On Windows the first run
 * launches a copy for each command, with the expected number in an environment variable; the copy
 * finds the variable, compares its startup info and reports through its exit code.
 */
#include "platform/startup_info.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/module_file.h"
#include "support/run_program.h"

namespace {

// Set when this program runs a copy of itself with a show command.
constexpr const char* kExpectedShowVariable = "KALMUR_EXPECTED_SHOW_COMMAND";

TEST(StartupInfo, CarriesTheShowCommandTheLauncherPassed) {
    const STARTUPINFOA startup = GetStartupInfoA();
    if (const char* expected = std::getenv(kExpectedShowVariable)) {
        EXPECT_EQ(startup.dwFlags & STARTF_USESHOWWINDOW, STARTF_USESHOWWINDOW);
        EXPECT_EQ(startup.wShowWindow, std::atoi(expected));
        // Ends the copy's part here, so that it starts no copies itself.
        return;
    }
#ifdef _WIN32
    for (const int show : {SW_SHOWMAXIMIZED, SW_SHOWMINNOACTIVE}) {
        EXPECT_EQ(RunProgram(GetModuleFileNameA(),
                             "--gtest_filter=StartupInfo.CarriesTheShowCommandTheLauncherPassed",
                             kExpectedShowVariable, std::to_string(show), show),
                  0)
            << "show command " << show;
    }
#else
    EXPECT_EQ(startup.dwFlags, 0u);  // Linux launchers pass none
#endif
}

}  // namespace
