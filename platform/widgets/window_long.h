#pragma once
// Window styles read and written through a window handle: GetWindowLongA and
// SetWindowLongA with GWL_STYLE, and the one style bit the program uses,
// ES_RIGHT (an entry box shows its text flush with its right edge). On
// Windows they are the system's own calls; elsewhere the backend (Qt, the
// page) defines them with the same meaning.

#ifdef _WIN32
#include "platform/widgets/win32/window_long.h"
#else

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

#endif
