/*
 * Runs the protected start and loop with Form1 as main window.
 */
#include "app/win_main.h"

#include "ui/Unit1.h"

int WinMain(int showCommand) { return RunApplication(Form1, showCommand); }
