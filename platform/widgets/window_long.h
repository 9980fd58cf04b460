#pragma once
// Window styles read and written through a window handle: GetWindowLongA and
// SetWindowLongA with GWL_STYLE, and the one style bit the program uses,
// ES_RIGHT (an entry box shows its text flush with its right edge). On
// Windows they are the system's own calls, declared here as its headers
// declare them, so that ui/ sees nothing else of <windows.h>; elsewhere the
// backend (Qt, the page) defines them with the same meaning.

#include "platform/window_handle.h"

using LONG = long;

// The system's values. Its headers define them as macros, which stand
// where they come first.
#ifndef GWL_STYLE
inline constexpr int GWL_STYLE = -16;
#endif
#ifndef ES_RIGHT
inline constexpr LONG ES_RIGHT = 0x2;
#endif

#ifdef _WIN32

extern "C" {
__declspec(dllimport) LONG __stdcall GetWindowLongA(HWND window, int index);
__declspec(dllimport) LONG __stdcall SetWindowLongA(HWND window, int index, LONG value);
}

#else

// The window's current value at `index` (GWL_STYLE: its style, which here
// holds only the bits set through SetWindowLongA, 0 before; Windows's holds
// its own bits too); 0 for any other index or a handle that names no window.
LONG GetWindowLongA(HWND window, int index);

// Sets the value at `index` and returns the previous one; a window takes a
// new style at once (an entry box with ES_RIGHT aligns its text right). On
// Windows the entry box is made anew once the change's message is handled,
// so its handle changes then.
LONG SetWindowLongA(HWND window, int index, LONG value);

#endif
