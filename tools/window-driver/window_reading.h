// What the driver reads about other programs' windows, all from outside:
// enumeration, class, text, places, states, the focus of a window's thread.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace driver {

// Visible top-level windows, topmost first.
std::vector<HWND> VisibleTopLevelWindows();
// Direct children, in the order Windows keeps them (topmost first).
std::vector<HWND> ChildWindows(HWND parent);

std::wstring ClassOf(HWND window);
// The text through WM_GETTEXT, or nothing when the window does not answer
// in time (its thread hung, or the window is gone).
std::optional<std::wstring> TextOf(HWND window);
// A top-level window's title as the system keeps it: asks the window
// nothing, so a program still busy starting up cannot hold the caller.
std::wstring TitleOf(HWND window);
bool SetText(HWND window, const std::wstring& text);

// Outer rectangle on the screen, frame included.
RECT ScreenRect(HWND window);
// Rectangle in the parent's client coordinates.
RECT RectInParent(HWND child);

// The window with the keyboard focus in `window`'s thread, if any.
HWND FocusOfThread(HWND window);
HWND ActiveOfThread(HWND window);

}  // namespace driver
