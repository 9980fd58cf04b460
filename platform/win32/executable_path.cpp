#include <windows.h>

#include "platform/operating_system.h"
#include "platform/win32/utf16.h"

std::string operating_system::ExecutablePath() {
    // A path cut to the buffer comes back filling it exactly: grow the
    // buffer until the path fits with room to spare. The first buffer is
    // small, so that growing is the common way and not a rare one (a path
    // can be longer than MAX_PATH where the system allows long paths).
    for (DWORD size = 128;; size *= 2) {
        std::wstring path(size, L'\0');
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), size);
        if (length == 0) return {};
        if (length < size) {
            path.resize(length);
            return Utf8FromUtf16(path);
        }
    }
}
