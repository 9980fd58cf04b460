#pragma once
// Inside the layer only: what the native controls do not tell screen readers
// by themselves. Their names, roles and texts they do tell (MSAA and UI
// Automation read STATIC, EDIT and BUTTON natively); these two they do not.

#include <string>

#include "platform/widgets/win32/native_window.h"

// Starts and ends the COM apartment the annotations need, on this thread.
void StartAccessibility();
void StopAccessibility();

// Gives `window` the name `name` (an entry box's is its label's caption:
// the system would take a neighbouring label's, which here is not its own).
void NameForAssistiveTechnology(HWND window, const std::wstring& name);

// The label's text has changed while the window runs: it becomes a polite
// live region (once), and the change is announced to screen readers.
void AnnounceLiveRegionChange(NativeWindow& label);
