// kalmur.exe: the calculator for the exponential distribution; the entry
// function of a Windows program. It uses none of its arguments: the show
// command is read from the start-up record, as on every system.

#include <windows.h>

#include "app/program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return RunProgram(); }
