/*
 * Carries the show command from the start-up record to the main form, where a table turns it into
 * a window state.
 */
#include "app/show_command.h"

#include <array>

#include "platform/table_lookup.h"

namespace {

// Kept: SW_SHOWMINIMIZED and the rest open it normal (ShowCommand/MainWindowOpening.*).
constexpr std::array<kalmur::Mapping<int, TWindowState>, 2> kShowStates{{
    {SW_SHOWMAXIMIZED, TWindowState::wsMaximized},
    {SW_SHOWMINNOACTIVE, TWindowState::wsMinimized},
}};

TWindowState StateFor(int showCommand) {
    return kalmur::LookUp(kShowStates, showCommand, TWindowState::wsNormal);
}

}  // namespace

int ShowCommandFrom(const STARTUPINFOA& startup) {
    // wShowWindow holds a meaningful value only when this flag is set.
    return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT;
}

void ShowMainForm(TCustomForm& form, int showCommand) {
    // Set before Show, so the window first appears in this state.
    form.SetWindowState(StateFor(showCommand));
    form.Show();
}
