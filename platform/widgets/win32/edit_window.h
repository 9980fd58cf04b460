#pragma once
// Inside the layer only: an entry box whose alignment changes.

#include "platform/widgets/win32/native_window.h"

// Posted to a form when the alignment style (ES_CENTER, ES_RIGHT) of one of
// its entry boxes, the window in lParam, has been changed. Not every edit
// control follows such a change once made (Wine's does not), so the box is
// made anew with its new style, as the class library does for alignment.
inline constexpr UINT kAlignmentChanged = WM_APP + 1;

// Makes the entry box `window` anew with its current style, text, font,
// place in the tab order, focus and accessible name.
void MakeEditAnew(HWND window);
