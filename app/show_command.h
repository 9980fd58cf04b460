#pragma once
// How the main window first opens: the show command from the process's
// start-up record.

#include "platform/startup_info.h"
#include "platform/widgets/form.h"

// The record's show command when it carries one (STARTF_USESHOWWINDOW),
// else SW_SHOWDEFAULT.
int ShowCommandFrom(const STARTUPINFOA& startup);

// Shows the main window: maximised for SW_SHOWMAXIMIZED, minimised for
// SW_SHOWMINNOACTIVE, and for anything else in its designed state, place
// and size.
void ShowMainForm(TCustomForm& form, int showCommand);
