#pragma once
// Runs a program with one variable added to its environment, waits for it
// and returns its exit status (-1 if it could not be started). No shell on
// the way, so a path of any length and any characters reaches the system
// as it is. A show command of 0 or more is passed to the program's start-up
// record on Windows (STARTF_USESHOWWINDOW); Linux has no such record.

#include <string>

int RunProgram(const std::string& path, const std::string& argument, const std::string& variable,
               const std::string& value, int showCommand = -1);
