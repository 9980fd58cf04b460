/*
 * A worker thread polls for a visible dialog of the given thread, copies its caption, owner and
 * controls into a SeenBox, then posts OK. Reading comes first, because the answer closes the box.
 * The result travels back through the future, so the caller starts the watch before showing the
 * box and collects it afterwards.
 */
#include "support/win32/box_watcher.h"

#include <chrono>
#include <thread>

#include "support/win32/window_text.h"

namespace {

// Returning FALSE from the callback ends the enumeration at the first match; null means no such
// dialog is up yet.
HWND FindBox(DWORD threadId) {
    HWND found = nullptr;
    EnumThreadWindows(
        threadId,
        [](HWND window, LPARAM result) {
            if (ClassOf(window) != L"#32770" || !IsWindowVisible(window)) return TRUE;
            *reinterpret_cast<HWND*>(result) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

void ReadControls(HWND box, SeenBox& seen) {
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring name = ClassOf(child);
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        // Window class names ignore case, hence _wcsicmp.
        if (_wcsicmp(name.c_str(), L"Button") == 0) {
            // The style's low bits hold one static type, so they are masked and compared whole,
            // not tested as a flag.
            ++seen.buttons;
        } else if (_wcsicmp(name.c_str(), L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON) {
            seen.hasIcon = true;
        } else if (_wcsicmp(name.c_str(), L"Static") == 0 && !TextOf(child).empty()) {
            seen.text = TextOf(child);
        }
    }
}

}  // namespace

std::future<SeenBox> AnswerNextBox(DWORD threadId, HWND window) {
    // The future of std::async blocks in its destructor until the task ends, so a caller must keep
    // it while the box shows.
    return std::async(std::launch::async, [threadId, window] {
        SeenBox seen;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        HWND box = nullptr;
        while (!(box = FindBox(threadId)) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!box) return seen;
        seen.found = true;
        seen.caption = TextOf(box);
        seen.owner = GetWindow(box, GW_OWNER);
        seen.windowEnabled = window && IsWindowEnabled(window);
        ReadControls(box, seen);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        return seen;
    });
}
