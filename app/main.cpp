// kalmur: the calculator for the exponential distribution. Starts the
// application object, then the entry function; with no display to open the
// window on, says so on stderr and ends with status 1.

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/application_title.h"
#include "app/exception_dispatch.h"
#include "app/show_command.h"
#include "app/win_main.h"
#include "platform/exceptions.h"
#include "platform/floating_point_environment.h"
#include "platform/module_file.h"
#include "platform/startup_info.h"
#include "platform/widgets/application.h"
#include "platform/widgets/window_procedure.h"

int main() {
    LoadFloatingPointEnvironment();
    const std::string program = GetModuleFileNameA();
    std::unique_ptr<TApplication> application;
    try {
        application = std::make_unique<TApplication>(ApplicationTitle(program), "MAINICON");
    } catch (const Exception& failure) {
        std::fprintf(stderr, "%s: %s\n", std::string(FileNameWithoutDirectory(program)).c_str(),
                     failure.Message().c_str());
        return EXIT_FAILURE;
    }
    application->SetDesktopEntry(KALMUR_APP_ID);
    InstallExceptionDispatch(DispatchException);
    return WinMain(ShowCommandFrom(GetStartupInfoA()));
}
