#pragma once
// Input for the window tests on Windows, given to the windows as the
// system would: messages through the program's own message handling (the
// dialog manager included), the keyboard state as the keys would leave it.

#include <windows.h>

#include <chrono>
#include <functional>

// Handles the messages waiting, as the program's loop does.
void PumpMessages();

// Pumps until `done` holds or `timeout` passes; returns whether it held.
bool PumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

// A key pressed and let go on the window with the focus, with Shift, Ctrl
// or Alt held as `modifiers` (MOD_SHIFT, MOD_CONTROL, MOD_ALT) say.
void PressKey(WORD key, UINT modifiers = 0);
