/*
 * Gives a form its top-level window and maps the form's state, caption and colour onto it. The
 * window is made in the constructor, so the other methods use its handle without a check. Closing
 * goes through the window procedure, which asks the closeRequested callback set here and hides the
 * window if it agrees. ArrangeControls carries the controls' order over to the system's stacking
 * order.
 */
#include "platform/widgets/form.h"

#include <array>

#include "platform/table_lookup.h"
#include "platform/widgets/win32/form_window.h"
#include "platform/widgets/win32/native_window.h"
#include "platform/widgets/win32/os_error.h"
#include "platform/widgets/window_making.h"
#include "platform/win32/utf16.h"

namespace {

// A sizeable frame with title bar, system menu, minimise and maximise boxes;
// the controls are not painted over.
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

constexpr std::array<kalmur::Mapping<TWindowState, int>, 3> kShowCommands{{
    {TWindowState::wsNormal, SW_SHOWNORMAL},
    {TWindowState::wsMinimized, SW_SHOWMINNOACTIVE},
    {TWindowState::wsMaximized, SW_SHOWMAXIMIZED},
}};

int ShowCommandFor(TWindowState state) {
    return kalmur::LookUp(kShowCommands, state, SW_SHOWNORMAL);
}

}  // namespace

TCustomForm::TCustomForm(TComponent* owner)
    : TWinControl(owner,
                  std::make_unique<NativeWindow>(NativeWindow{kFormWindowClass, kFormStyle})) {
    NativeWindow& native = Native();
    native.closeRequested = [this] { return CloseRequested(); };
    MakeNativeWindow([this, &native] {
        native.window = MakeTopLevelWindow(RegisterFormWindowClass(), kFormStyle, this);
        if (!native.window) RaiseLastOSError();
    });
}

HWND TCustomForm::Handle() { return TWinControl::Handle(); }

void TCustomForm::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    SetWindowTextW(Native().window, Utf16FromUtf8(caption_).c_str());
}

void TCustomForm::SetColor(TColor color) {
    color_ = color;
    // TRUE asks for erasing too, and that is where the window procedure fills in the new colour.
    InvalidateRect(Native().window, nullptr, TRUE);
}

void TCustomForm::SetBounds(int left, int top, int width, int height) {
    TControl::SetBounds(left, top, width, height);
}

TWindowState TCustomForm::WindowState() const {
    const HWND window = Native().window;
    // While hidden, the answer is the state Show will use; once visible, the window itself is
    // asked, as the user may have minimised or maximised it.
    if (!Visible()) return windowState_;
    if (IsIconic(window)) return TWindowState::wsMinimized;
    if (IsZoomed(window)) return TWindowState::wsMaximized;
    return TWindowState::wsNormal;
}

bool TCustomForm::Visible() const { return IsWindowVisible(Native().window) != FALSE; }

void TCustomForm::Show() {
    const HWND window = Handle();
    ShowWindow(window, ShowCommandFor(windowState_));
    // A minimised form is shown without activation (SW_SHOWMINNOACTIVE), so it is not brought to
    // the foreground either.
    if (windowState_ != TWindowState::wsMinimized) SetForegroundWindow(window);
    UpdateWindow(window);
}

void TCustomForm::Close() { SendMessageW(Native().window, WM_CLOSE, 0, 0); }

void TCustomForm::ArrangeControls() {
    // Top to bottom: the windowed controls in tab order (which the dialog
    // manager follows), then the labels, the last painted first, so that
    // a later label covers an earlier one where they overlap.
    const std::vector<TWinControl*> windowed = WindowedControlsInTabOrder();
    std::vector<TControl*> labels;
    for (TControl* control : Controls()) {
        if (!dynamic_cast<TWinControl*>(control)) labels.insert(labels.begin(), control);
    }
    // Each window goes directly behind the one before. With boxes A, B in tab order and labels L1,
    // L2 in Controls() order, front to back becomes A, B, L2, L1. A control without a window is
    // passed over and leaves `above` as it was.
    HWND above = HWND_TOP;
    auto stack = [&above](const TControl* control) {
        if (!control->Native().window) return;
        SetWindowPos(control->Native().window, above, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = control->Native().window;
    };
    for (const TWinControl* control : windowed) stack(control);
    for (const TControl* control : labels) stack(control);
}
