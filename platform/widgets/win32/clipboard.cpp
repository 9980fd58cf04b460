#include "platform/widgets/win32/clipboard.h"

#include <cstring>

void CopyWithoutClosingLineFeed(HWND owner, std::wstring text) {
    if (!text.empty() && text.back() == L'\n') text.pop_back();
    if (!OpenClipboard(owner)) return;
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    }
    CloseClipboard();
}
