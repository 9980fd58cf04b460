#include <windows.h>

#include "platform/operating_system.h"
#include "platform/win32/utf16.h"

std::string operating_system::ExecutablePath() {
    // A path cut to the buffer comes back filling it exactly: grow the
    // buffer until the path fits with room to spare.
    for (DWORD size = MAX_PATH;; size *= 2) {
        std::wstring path(size, L'\0');
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), size);
        if (length == 0) return {};
        if (length < size) {
            path.resize(length);
            return Utf8FromUtf16(path);
        }
    }
}
