#include "app/show_command.h"

#include <array>

namespace {

struct ShowState {
    int showCommand;
    TWindowState state;
};

// Kept: SW_SHOWMINIMIZED and the rest open it normal (ShowCommand/MainWindowOpening.*).
constexpr std::array<ShowState, 2> kShowStates{{
    {SW_SHOWMAXIMIZED, TWindowState::wsMaximized},
    {SW_SHOWMINNOACTIVE, TWindowState::wsMinimized},
}};

TWindowState StateFor(int showCommand) {
    for (const ShowState& entry : kShowStates) {
        if (entry.showCommand == showCommand) return entry.state;
    }
    return TWindowState::wsNormal;
}

}  // namespace

int ShowCommandFrom(const STARTUPINFOA& startup) {
    return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT;
}

void ShowMainForm(TCustomForm& form, int showCommand) {
    form.SetWindowState(StateFor(showCommand));
    form.Show();
}
