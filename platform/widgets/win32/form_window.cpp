// The window procedure of forms. Every message is handled inside one
// catch: whatever a handler throws is dispatched here and never reaches
// the system's code that called the procedure.

#include "platform/widgets/win32/form_window.h"

#include <array>
#include <string>

#include "platform/table_lookup.h"
#include "platform/widgets/button.h"
#include "platform/widgets/caption_lines.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/form.h"
#include "platform/widgets/label.h"
#include "platform/widgets/win32/clipboard.h"
#include "platform/widgets/win32/edit_window.h"
#include "platform/widgets/win32/fonts.h"
#include "platform/widgets/window_procedure.h"

namespace {

constexpr std::array<kalmur::Mapping<TColor, int>, 3> kSystemColors{{
    {TColor::clBtnFace, COLOR_BTNFACE},
    {TColor::clWindow, COLOR_WINDOW},
    {TColor::clWindowText, COLOR_WINDOWTEXT},
}};

int SystemColorIndex(TColor color) { return kalmur::LookUp(kSystemColors, color, COLOR_BTNFACE); }

TCustomForm* FormOf(HWND window) { return dynamic_cast<TCustomForm*>(ControlOfWindow(window)); }

// The control of `form` whose window is `window`, or null.
TControl* ChildOf(TCustomForm& form, HWND window) {
    for (TControl* control : form.Controls()) {
        if (window && control->Native().window == window) return control;
    }
    return nullptr;
}

// A label paints its box in the form's colour and its text in its own.
LRESULT LabelColors(TCustomForm& form, HDC dc, HWND label) {
    const int background = SystemColorIndex(form.Color());
    TControl* control = ChildOf(form, label);
    SetTextColor(
        dc, GetSysColor(SystemColorIndex(control ? control->Font().Color : TColor::clWindowText)));
    SetBkColor(dc, GetSysColor(background));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

// The client area in the form's colour as the system has it now. The
// class's brush would keep the colour it had at registration: under Wine a
// change of the system's colours (a dark scheme) makes new brushes.
LRESULT EraseBackground(const TCustomForm& form, HWND window, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, GetSysColorBrush(SystemColorIndex(form.Color())));
    return TRUE;
}

void Command(TCustomForm& form, WPARAM wParam, LPARAM lParam) {
    // IDOK and IDCANCEL from the dialog manager (Enter in an entry box,
    // Escape) come without a control: no button answers to them.
    if (HIWORD(wParam) != BN_CLICKED) return;
    if (auto* button = dynamic_cast<TButton*>(ChildOf(form, reinterpret_cast<HWND>(lParam)))) {
        button->Click();
    }
}

// Going inactive, the form remembers its focus; coming back (or shown for
// the first time) it gives it back as the keyboard would, else to the
// first control in tab order.
void Activate(NativeWindow& native, HWND window, WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(window, focus)) native.lastFocus = focus;
        return;
    }
    if (HIWORD(wParam)) return;  // minimised
    HWND target =
        native.lastFocus && IsWindow(native.lastFocus) && IsChild(window, native.lastFocus)
            ? native.lastFocus
            : nullptr;
    if (!target) target = GetNextDlgTabItem(window, nullptr, FALSE);
    if (target) FocusByKeyboard(target);
}

// The dialog manager's request for the next or previous control (wParam
// non-zero: previous), or for a given one (lParam non-zero).
void NextControl(HWND window, WPARAM wParam, LPARAM lParam) {
    const HWND target = lParam ? reinterpret_cast<HWND>(wParam)
                               : GetNextDlgTabItem(window, GetFocus(), wParam != 0);
    if (target) FocusByKeyboard(target);
}

// The window has moved to a monitor of another density: it takes the
// system's proposed rectangle, and every control its places and fonts anew.
void DensityChanged(TCustomForm& form, HWND window, const RECT& proposed) {
    SetWindowPos(window, nullptr, proposed.left, proposed.top, proposed.right - proposed.left,
                 proposed.bottom - proposed.top, SWP_NOZORDER | SWP_NOACTIVATE);
    const int dpi = WindowDpi(window);
    for (TControl* control : form.Controls()) {
        SendMessageW(control->Native().window, WM_SETFONT,
                     reinterpret_cast<WPARAM>(FontHandle(control->Font(), dpi)), FALSE);
        control->SetBounds(control->Left(), control->Top(), control->Width(), control->Height());
        if (auto* label = dynamic_cast<TLabel*>(control)) label->AdjustBounds();
        if (auto* edit = dynamic_cast<TEdit*>(control)) edit->AdjustHeight();
    }
    InvalidateRect(window, nullptr, TRUE);
}

void KeepBounds(NativeWindow& native, HWND window) {
    if (IsIconic(window)) return;
    RECT outer;
    GetWindowRect(window, &outer);
    const int dpi = WindowDpi(window);
    native.bounds = {ToLogical(outer.left, dpi), ToLogical(outer.top, dpi),
                     ToLogical(outer.left, dpi) + ToLogical(outer.right - outer.left, dpi),
                     ToLogical(outer.top, dpi) + ToLogical(outer.bottom - outer.top, dpi)};
}

// A right-click over a label with a copy menu offers it.
bool ContextMenu(TCustomForm& form, HWND window, LPARAM lParam) {
    POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    POINT inside = at;
    ScreenToClient(window, &inside);
    const HWND child = ChildWindowFromPointEx(window, inside, CWP_SKIPINVISIBLE);
    auto* label = dynamic_cast<TLabel*>(ChildOf(form, child));
    if (!label || label->Native().copyEntry.empty()) return false;
    HMENU menu = CreatePopupMenu();
    constexpr UINT kCopy = 1;
    AppendMenuW(menu, MF_STRING | (label->Caption().empty() ? MF_GRAYED : 0), kCopy,
                label->Native().copyEntry.c_str());
    const UINT chosen =
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window, nullptr);
    DestroyMenu(menu);
    if (chosen == kCopy)
        CopyToClipboard(window, WithoutClosingLineFeed(std::wstring_view(label->Native().text)));
    return true;
}

LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TCustomForm* form = FormOf(window);
    if (!form) return DefWindowProcW(window, message, wParam, lParam);
    NativeWindow& native = form->Native();
    switch (message) {
        case WM_COMMAND: Command(*form, wParam, lParam); return 0;
        case WM_ERASEBKGND: return EraseBackground(*form, window, reinterpret_cast<HDC>(wParam));
        case WM_CTLCOLORSTATIC:
            return LabelColors(*form, reinterpret_cast<HDC>(wParam),
                               reinterpret_cast<HWND>(lParam));
        case WM_CLOSE:
            if (native.closeRequested && native.closeRequested()) ShowWindow(window, SW_HIDE);
            return 0;
        case WM_ACTIVATE: Activate(native, window, wParam); return 0;
        case WM_NEXTDLGCTL: NextControl(window, wParam, lParam); return 0;
        case WM_WINDOWPOSCHANGED: KeepBounds(native, window); break;
        case WM_DPICHANGED:
            DensityChanged(*form, window, *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case kAlignmentChanged: MakeEditAnew(reinterpret_cast<HWND>(lParam)); return 0;
        case WM_CONTEXTMENU:
            if (ContextMenu(*form, window, lParam)) return 0;
            break;
        default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetControlOfWindow(window, static_cast<TControl*>(creation->lpCreateParams));
    }
    try {
        return Handle(window, message, wParam, lParam);
    } catch (...) {
        HandleCaughtException();
        return 0;
    }
}

HICON ProgramIcon(int size) {
    return static_cast<HICON>(
        LoadImageW(ProgramInstance(), L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

}  // namespace

const wchar_t* RegisterFormWindowClass() {
    static const ATOM registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = FormProcedure;
        windowClass.hInstance = ProgramInstance();
        windowClass.hIcon = ProgramIcon(GetSystemMetrics(SM_CXICON));
        windowClass.hIconSm = ProgramIcon(GetSystemMetrics(SM_CXSMICON));
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = kFormWindowClass;
        return RegisterClassExW(&windowClass);
    }();
    return registered ? kFormWindowClass : nullptr;
}

bool IsFormWindow(HWND window) {
    wchar_t name[16] = {};
    return window && GetClassNameW(window, name, 16) && std::wstring(name) == kFormWindowClass &&
           GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
}

void FocusByKeyboard(HWND control) {
    SetFocus(control);
    if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageW(control, EM_SETSEL, 0, -1);
}
