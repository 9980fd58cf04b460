// Linked into a test program in place of the backend's own definition: the
// system refuses every form's window, as it does a process that has used
// up its quota of window handles. What the program shows of it is then
// seen whole.

#include "platform/widgets/win32/native_window.h"

HWND MakeTopLevelWindow(const wchar_t*, DWORD, TControl*) {
    SetLastError(ERROR_NOT_ENOUGH_QUOTA);
    return nullptr;
}
