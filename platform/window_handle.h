#pragma once
// A window of the windowing system as the program's code sees it: an opaque
// handle. Null means "no window" (a message box without owner).

#ifdef _WIN32
// The system's own handle type, so that the Windows backend can hand its
// windows out and ui/ reaches the system's window calls with them.
struct HWND__;
using HWND = HWND__*;
#else
using HWND = void*;
#endif
