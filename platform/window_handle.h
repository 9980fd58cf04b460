#pragma once
// A window of the windowing system as the program's code sees it: an opaque
// handle. Null means "no window" (a message box without owner).

using HWND = void*;
