#include "platform/widgets/control.h"

#include "platform/exceptions.h"
#include "platform/floating_point_environment.h"
#include "platform/widgets/win32/fonts.h"
#include "platform/widgets/win32/native_window.h"
#include "platform/widgets/win32/os_error.h"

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
        // Hidden as it was taken out: shown again, as a new one would be.
        ::SetParent(native_->window, parent_->Handle());
        if (!loading_) ShowWindow(native_->window, SW_SHOWNA);
    } else {
        // Made in its parent at once, unseen while a definition is read.
        const int dpi = ControlDpi(*this);
        const RECT& b = native_->bounds;
        native_->window = CreateWindowExW(
            native_->exStyle, native_->className, native_->text.c_str(),
            native_->style | WS_CHILD | WS_CLIPSIBLINGS | (loading_ ? 0 : WS_VISIBLE),
            ToPhysical(b.left, dpi), ToPhysical(b.top, dpi), ToPhysical(b.right - b.left, dpi),
            ToPhysical(b.bottom - b.top, dpi), parent_->Handle(),
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(NextControlId())), ProgramInstance(), nullptr);
        if (!native_->window) RaiseLastOSError();
        SetControlOfWindow(native_->window, this);
        if (native_->windowMade) native_->windowMade(native_->window);
        LoadFloatingPointEnvironment();  // making a window may change it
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

HWND TWinControl::Handle() {
    if (!Native().window) throw EOSError("OS 機能呼び出しの失敗");
    return Native().window;
}

bool TWinControl::Focused() const { return Native().window && GetFocus() == Native().window; }

void TWinControl::SetFocus() {
    if (Native().window) ::SetFocus(Native().window);
}
