#pragma once
// Reading a window as a test sees it: its class and its text, also when it
// belongs to another thread or process, which may be busy in a modal box.

#include <windows.h>

#include <string>

inline std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// A program that has just shown its window may take seconds on a loaded
// machine before it next reads its messages (the start goes on after the
// show): the text is waited for that long, so that a slow start reads as
// its text, not as an empty one; a program that never answers still ends
// the wait.
inline std::wstring TextOf(HWND window) {
    wchar_t text[512] = {};
    SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 15000,
                        nullptr);
    return text;
}
