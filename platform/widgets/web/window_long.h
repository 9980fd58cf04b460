#pragma once
// The web backend's window styles, read and written through a window handle
// (a page element's window). The one style bit the program uses: ES_RIGHT,
// an entry box showing its text flush with its right edge.

#include "platform/window_handle.h"

using LONG = long;

inline constexpr int GWL_STYLE = -16;
inline constexpr LONG ES_RIGHT = 0x2;

// The window's current value at `index` (GWL_STYLE: its style); 0 for any
// other index or a handle that names no window.
LONG GetWindowLongA(HWND window, int index);

// Sets the value at `index` and returns the previous one; a window takes a
// new style at once (an entry box with ES_RIGHT aligns its text right).
LONG SetWindowLongA(HWND window, int index, LONG value);
