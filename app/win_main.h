#pragma once
// The entry function and its protected block.

#include <cstdlib>

#include "app/error_box.h"
#include "app/show_command.h"
#include "platform/widgets/application.h"

// Makes the main window Form1, shows it as `showCommand` says and runs the
// loop until the main window closes. Returns the exit status: EXIT_SUCCESS
// then, EXIT_FAILURE when the start failed (its error box shown first: a
// failed start is no success).
int WinMain(int showCommand);

// The entry function's protected block for a main window of class `Form`,
// made into `mainForm`: whatever it lets out is shown in the error box.
template <class Form>
int RunApplication(Form*& mainForm, int showCommand) {
    try {
        Application->CreateForm(mainForm);
        ShowMainForm(*mainForm, showCommand);
        Application->Run();
        return EXIT_SUCCESS;
    } catch (...) {
        // Kept: a box for an EAbort too (EntryFunction.EvenAnAbortEndsTheStartWithABox).
        ShowCaughtException();
    }
    return EXIT_FAILURE;
}
