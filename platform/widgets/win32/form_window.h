#pragma once
// Inside the layer only: the window class of forms and its procedure.

#include "platform/widgets/win32/native_window.h"

inline constexpr wchar_t kFormWindowClass[] = L"TForm";

// Registers the class once (with the icon MAINICON when the program has
// it) and returns its name.
const wchar_t* RegisterFormWindowClass();

// Whether `window` is a form of ours.
bool IsFormWindow(HWND window);

// Gives `control` the focus as the keyboard does: an entry box then
// selects its whole text.
void FocusByKeyboard(HWND control);
