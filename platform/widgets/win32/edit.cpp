/*
 * Backs the entry box with a system EDIT window and replaces that window when its alignment
 * changes. Watch subclasses the window; WatchAlignment then posts kAlignmentChanged to the parent,
 * whose procedure calls MakeEditAnew. The control object outlives the exchange, so its
 * NativeWindow record has to be switched to the new handle.
 */
#include "platform/widgets/edit.h"

#include <windows.h>
#include <commctrl.h>

#include "platform/widgets/backend.h"
#include "platform/widgets/win32/accessibility.h"
#include "platform/widgets/win32/edit_window.h"
#include "platform/widgets/win32/native_window.h"
#include "platform/widgets/win32/os_error.h"
#include "platform/widgets/window_making.h"
#include "platform/win32/utf16.h"

namespace {

// One line that scrolls sideways, left-aligned until told otherwise
// (ES_RIGHT through SetWindowLongA), in a sunken border.
constexpr DWORD kEditStyle = WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;

constexpr DWORD kAlignmentStyles = ES_CENTER | ES_RIGHT;
constexpr UINT_PTR kAlignmentWatch = 1;

LRESULT CALLBACK WatchAlignment(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR) {
    if (message == WM_STYLECHANGED && wParam == static_cast<WPARAM>(GWL_STYLE)) {
        const auto* change = reinterpret_cast<const STYLESTRUCT*>(lParam);
        // XOR leaves the bits that changed: from ES_LEFT (0) to ES_RIGHT (2) it gives 2, which the
        // mask keeps. A change of other styles alone posts nothing.
        if ((change->styleOld ^ change->styleNew) & kAlignmentStyles) {
            // Posted, not sent: MakeEditAnew destroys this window, so it must wait until the style
            // change has returned.
            PostMessageW(GetParent(window), kAlignmentChanged, 0, reinterpret_cast<LPARAM>(window));
        }
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

void Watch(HWND window) { SetWindowSubclass(window, WatchAlignment, kAlignmentWatch, 0); }

}  // namespace

TEdit::TEdit(TComponent* owner)
    : TWinControl(owner, std::make_unique<NativeWindow>(
                             NativeWindow{L"EDIT", kEditStyle, WS_EX_CLIENTEDGE})) {
    Native().windowMade = Watch;
}

std::string TEdit::Text() const {
    const HWND window = Native().window;
    if (!window) return Utf8FromUtf16(Native().text);
    // One more than the length, for the terminating null; the count copied then trims it: "abc"
    // takes a buffer of 4, cut back to 3.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return Utf8FromUtf16(text);
}

int TEdit::TextLineHeight() const { return TextHeight(Font()); }

// The system's.
int TEdit::BorderHeight() { return GetSystemMetrics(SM_CYBORDER); }

void MakeEditAnew(HWND window) {
    auto* edit = dynamic_cast<TEdit*>(ControlOfWindow(window));
    if (!edit || edit->Native().window != window) return;  // gone, or made anew already
    NativeWindow& native = edit->Native();
    const HWND parent = GetParent(window);
    RECT place;
    GetWindowRect(window, &place);
    // From screen to the parent's client coordinates, in which a child window is created. These
    // are physical pixels already, so no density scaling follows.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    HWND made = nullptr;
    MakeNativeWindow([&] {
        made = CreateWindowExW(
            static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), L"EDIT", text.c_str(),
            static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), place.left, place.top,
            place.right - place.left, place.bottom - place.top, parent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(GetDlgCtrlID(window))), ProgramInstance(),
            nullptr);
        if (!made) RaiseLastOSError();
    });
    SetControlOfWindow(made, edit);
    SendMessageW(made, WM_SETFONT, SendMessageW(window, WM_GETFONT, 0, 0), FALSE);
    // Directly behind the old window, so it inherits that place in the tab order once the old one
    // is destroyed.
    SetWindowPos(made, window, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Watch(made);
    if (!native.accessibleName.empty()) NameForAssistiveTechnology(made, native.accessibleName);
    // Read now, since destroying the window takes the focus from it.
    const bool focused = GetFocus() == window;
    native.window = made;
    DestroyWindow(window);
    if (focused) SetFocus(made);
}
