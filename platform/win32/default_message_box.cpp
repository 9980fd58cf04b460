/*
 * Converts UTF-8 text and caption for the system's modal message box and returns the chosen
 * button's id, or 0 on failure.
 */
#include <windows.h>

#include "platform/operating_system.h"
#include "platform/win32/utf16.h"

int operating_system::ShowDefaultMessageBox(void* owner, const std::string& text,
                                            const std::string& caption, unsigned flags) {
    return MessageBoxW(static_cast<HWND>(owner), Utf16FromUtf8(text).c_str(),
                       Utf16FromUtf8(caption).c_str(), flags);
}
