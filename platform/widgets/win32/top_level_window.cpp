/*
 * Makes a top-level window without owner, menu or caption text, handing the control over as
 * creation data.
 */
#include "platform/widgets/win32/native_window.h"

HWND MakeTopLevelWindow(const wchar_t* className, DWORD style, TControl* control) {
    return CreateWindowExW(0, className, L"", style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, nullptr, nullptr, ProgramInstance(), control);
}
