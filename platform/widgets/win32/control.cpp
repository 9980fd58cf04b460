#include "platform/widgets/control.h"

#include "platform/widgets/win32/fonts.h"
#include "platform/widgets/win32/native_window.h"
#include "platform/widgets/win32/os_error.h"
#include "platform/widgets/window_making.h"

namespace {

// Control ids start above IDOK and IDCANCEL, which the dialog manager sends
// for Enter and Escape: no control of ours answers to those.
int NextControlId() {
    static int next = 100;
    return next++;
}

// The top-level window a control stands in, or null.
HWND FormWindow(const TControl& control) {
    const TControl* top = &control;
    while (top->Parent()) top = top->Parent();
    return top->Native().window;
}

// Where the window of a control without a parent waits, hidden, until it is
// placed: a child window needs a parent, and this one is never shown.
HWND WaitingRoom() {
    static HWND room = nullptr;
    if (!room || !IsWindow(room)) {
        room = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               ProgramInstance(), nullptr);
        if (!room) RaiseLastOSError();
    }
    return room;
}

// Makes the control's window in `parent`.
void MakeWindow(TControl& control, HWND parent, bool visible) {
    NativeWindow& native = control.Native();
    MakeNativeWindow([&] {
        const int dpi = ControlDpi(control);
        const RECT& b = native.bounds;
        native.window =
            CreateWindowExW(native.exStyle, native.className, native.text.c_str(),
                            native.style | WS_CHILD | WS_CLIPSIBLINGS | (visible ? WS_VISIBLE : 0),
                            ToPhysical(b.left, dpi), ToPhysical(b.top, dpi),
                            ToPhysical(b.right - b.left, dpi), ToPhysical(b.bottom - b.top, dpi),
                            parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(NextControlId())),
                            ProgramInstance(), nullptr);
        if (!native.window) RaiseLastOSError();
        SetControlOfWindow(native.window, &control);
        if (native.windowMade) native.windowMade(native.window);
    });
}

}  // namespace

int ControlDpi(const TControl& control) { return WindowDpi(FormWindow(control)); }

TControl::TControl(TComponent* owner, std::unique_ptr<NativeWindow> native)
    : TComponent(owner), native_(std::move(native)) {}

TControl::~TControl() {
    LeaveParent();
    if (native_->window && IsWindow(native_->window)) DestroyWindow(native_->window);
}

int TControl::Left() const { return native_->bounds.left; }
int TControl::Top() const { return native_->bounds.top; }
int TControl::Width() const { return native_->bounds.right - native_->bounds.left; }
int TControl::Height() const { return native_->bounds.bottom - native_->bounds.top; }

void TControl::SetBounds(int left, int top, int width, int height) {
    native_->bounds = {left, top, left + width, top + height};
    if (!native_->window) return;
    const int dpi = ControlDpi(*this);
    SetWindowPos(native_->window, nullptr, ToPhysical(left, dpi), ToPhysical(top, dpi),
                 ToPhysical(width, dpi), ToPhysical(height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
}

void TControl::PlaceNative() {
    if (!parent_) {
        if (native_->window) ShowWindow(native_->window, SW_HIDE);
        return;
    }
    if (native_->window) {
        // Hidden as it was taken out (or made without a parent): shown
        // again, as a new one would be.
        ::SetParent(native_->window, parent_->Handle());
        if (!loading_) ShowWindow(native_->window, SW_SHOWNA);
    } else {
        // Made in its parent at once, unseen while a definition is read.
        MakeWindow(*this, parent_->Handle(), !loading_);
    }
}

void TControl::ShowNative() {
    if (native_->window) ShowWindow(native_->window, SW_SHOWNA);
}

void TControl::ApplyFont() {
    if (native_->window) {
        SendMessageW(native_->window, WM_SETFONT,
                     reinterpret_cast<WPARAM>(FontHandle(font_, ControlDpi(*this))), TRUE);
    }
    FontChanged();
}

// A control with a parent has its window from its placing on; one without
// has it made here, hidden, until it is placed.
HWND TWinControl::Handle() {
    if (!Native().window) {
        MakeWindow(*this, WaitingRoom(), false);
        ApplyFont();
    }
    return Native().window;
}

bool TWinControl::Focused() const { return Native().window && GetFocus() == Native().window; }

void TWinControl::SetFocus() {
    if (Native().window) ::SetFocus(Native().window);
}
