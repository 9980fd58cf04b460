#pragma once
// The program's start, the same on every system; each system's entry
// function (main.cpp, windows_entry.cpp) only calls it.

// Loads the floating-point environment, starts the application object
// titled after the program's file and installs the exception dispatch,
// then runs the entry function with the start-up record's show command.
// Returns the exit status: 0 once the main window has closed, 1 for a
// start that failed (reported first: in a box, or where no display can
// show one, as a line on stderr).
int RunProgram();
