/*
 * Copies text to the clipboard as a null-terminated UTF-16 block, or does nothing when the
 * clipboard will not open.
 */
#include "platform/widgets/win32/clipboard.h"

#include <cstring>

void CopyToClipboard(HWND owner, std::wstring_view text) {
    if (!OpenClipboard(owner)) return;
    EmptyClipboard();
    const std::size_t bytes = text.size() * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes + sizeof(wchar_t))) {
        auto* copy = static_cast<wchar_t*>(GlobalLock(memory));
        std::memcpy(copy, text.data(), bytes);
        copy[text.size()] = L'\0';
        GlobalUnlock(memory);
        // On success the system owns the block.
        if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    }
    CloseClipboard();
}
