/*
 * Reads windows of other programs by handle. Texts travel as messages that the window's own thread
 * must answer, so they are sent with a time limit; the other values are asked of the system. A
 * failed read shows in the result, as nullopt, an empty string, a zero rectangle or a null handle,
 * and callers must allow for it.
 */
#include "window_reading.h"

namespace driver {
namespace {

// Long enough for a busy program under an emulator; a hung one is not waited for.
constexpr UINT kAnswerMilliseconds = 5000;

// found carries the address of the caller's vector through EnumWindows. Returning TRUE keeps the
// enumeration going.
BOOL CALLBACK CollectVisible(HWND window, LPARAM found) {
    if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

// Focus and activation belong to a thread's input state, so they are looked up by the window's
// thread. cbSize must be set before the call; on failure the zeroed result makes both handles
// null.
GUITHREADINFO ThreadInfoOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    if (thread == 0 || !GetGUIThreadInfo(thread, &info)) return GUITHREADINFO{};
    return info;
}

}  // namespace

std::vector<HWND> VisibleTopLevelWindows() {
    std::vector<HWND> found;
    EnumWindows(CollectVisible, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Walks the siblings because EnumChildWindows would also bring in grandchildren.
std::vector<HWND> ChildWindows(HWND parent) {
    std::vector<HWND> found;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        found.push_back(child);
    }
    return found;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256] = L"";
    GetClassNameW(window, name, 256);
    return name;
}

std::optional<std::wstring> TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kAnswerMilliseconds,
                             &length)) {
        return std::nullopt;
    }
    // One more for the terminator that WM_GETTEXT writes: "OK" has length 2, needs 3, and is cut
    // back to the 2 copied. Each message has its own time limit, so the wait can reach twice
    // kAnswerMilliseconds.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, kAnswerMilliseconds, &copied)) {
        return std::nullopt;
    }
    text.resize(copied);
    return text;
}

std::wstring TitleOf(HWND window) {
    std::wstring title(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    title.resize(static_cast<size_t>(
        InternalGetWindowText(window, title.data(), static_cast<int>(title.size()))));
    return title;
}

bool SetText(HWND window, const std::wstring& text) {
    DWORD_PTR result = 0;
    // The return value says whether the window answered in time, and result is its answer to
    // WM_SETTEXT; both must be nonzero.
    return SendMessageTimeoutW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                               SMTO_ABORTIFHUNG, kAnswerMilliseconds, &result) != 0 &&
           result != 0;
}

RECT ScreenRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

RECT RectInParent(HWND child) {
    RECT rect = ScreenRect(child);
    // The RECT is passed as two points, its top left and bottom right corners. With the parent's
    // client area starting at screen x 100, a left edge of 150 becomes 50.
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

HWND FocusOfThread(HWND window) { return ThreadInfoOf(window).hwndFocus; }

HWND ActiveOfThread(HWND window) { return ThreadInfoOf(window).hwndActive; }

}  // namespace driver
