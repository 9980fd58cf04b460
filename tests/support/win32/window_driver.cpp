// The test driver on Windows: characters and clicks as messages to the
// controls' own windows, handled as the program's loop handles them.

#include "support/window_driver.h"

#include "platform/widgets/win32/native_window.h"
#include "platform/win32/utf16.h"
#include "support/win32/input.h"

bool WaitForActiveWindow(TCustomForm& form) {
    const HWND window = form.Handle();
    return PumpUntil([window] { return GetActiveWindow() == window && GetFocus() != nullptr; });
}

void TypeInto(TEdit& edit, std::string_view text) {
    const HWND box = edit.Handle();
    SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    for (wchar_t character : Utf16FromUtf8(text)) PostMessageW(box, WM_CHAR, character, 1);
    PumpMessages();
}

void ClickWithMouse(const TControl& control) {
    const HWND window = control.Native().window;
    RECT client;
    GetClientRect(window, &client);
    const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    PostMessageW(window, WM_LBUTTONUP, 0, middle);
    PumpMessages();
}

void ProcessPendingEvents() { PumpMessages(); }
