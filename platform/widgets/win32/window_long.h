#pragma once
// On Windows the window styles are the system's own: GetWindowLongA,
// SetWindowLongA, GWL_STYLE and ES_RIGHT come from its headers, and a
// window handle is the system's HWND.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
