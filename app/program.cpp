/*
 * Runs the start in a fixed order: floating-point environment, title, application object,
 * exception dispatch, then the main window and its loop.
 */
#include "app/program.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "app/application_title.h"
#include "app/error_box.h"
#include "app/exception_dispatch.h"
#include "app/show_command.h"
#include "app/win_main.h"
#include "platform/exceptions.h"
#include "platform/floating_point_environment.h"
#include "platform/module_file.h"
#include "platform/startup_info.h"
#include "platform/widgets/application.h"
#include "platform/widgets/window_procedure.h"

int RunProgram() {
    LoadFloatingPointEnvironment();
    // Made before the try because the failure box below needs it as its caption.
    const std::string title = ApplicationTitle(GetModuleFileNameA());
    // Declared outside the try so that the object lives until WinMain has returned.
    std::unique_ptr<TApplication> application;
    try {
        application = std::make_unique<TApplication>(title, "MAINICON");
    } catch (const Exception& failure) {
        // No window exists to own the box; without a display the box is a
        // line on stderr.
        ShowErrorBox(nullptr, title, failure.Message());
        return EXIT_FAILURE;
    }
    application->SetDesktopEntry(KALMUR_APP_ID);
    // Installed before WinMain, whose loop runs the event handlers.
    InstallExceptionDispatch(DispatchException);
    return WinMain(ShowCommandFrom(GetStartupInfoA()));
}
