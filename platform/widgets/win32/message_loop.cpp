/*
 * Offers one queued message to two filters, each of which may consume it, before the ordinary
 * translation and dispatch. The first looks at the control holding the keyboard focus, the second
 * at the root window of the message's own target. Both act only when the root they check is a form
 * window of the layer.
 */
#include "platform/widgets/win32/message_loop.h"

#include "platform/widgets/button.h"
#include "platform/widgets/win32/form_window.h"

namespace {

bool ModifierHeld() {
    // GetKeyState sets the high bit while a key is down and the low bit as a toggle, so the mask
    // keeps a toggled but released key from counting.
    return (GetKeyState(VK_SHIFT) | GetKeyState(VK_CONTROL) | GetKeyState(VK_MENU)) & 0x8000;
}

// The button of ours that has the focus, or null.
TButton* FocusedButton() {
    const HWND focus = GetFocus();
    // The root is checked before ControlOfWindow, which reads the window's user data as a TControl
    // pointer; that holds only for windows of ours.
    if (!focus || !IsFormWindow(GetAncestor(focus, GA_ROOT))) return nullptr;
    return dynamic_cast<TButton*>(ControlOfWindow(focus));
}

// +1: the next control in tab order, -1: the previous, 0: not an arrow.
int ArrowStep(WPARAM key) {
    switch (key) {
        case VK_RIGHT:
        case VK_DOWN: return +1;
        case VK_LEFT:
        case VK_UP: return -1;
        default: return 0;
    }
}

bool ButtonKey(const MSG& message) {
    if (message.message != WM_KEYDOWN) return false;
    TButton* button = FocusedButton();
    if (!button) return false;
    if (message.wParam == VK_RETURN && !ModifierHeld()) {
        button->Click();
        return true;
    }
    if (const int step = ArrowStep(message.wParam)) {
        // With FALSE as the last argument, WM_NEXTDLGCTL reads the other as a direction: Left
        // gives step -1 and sends 1 (previous), Right gives +1 and sends 0 (next).
        SendMessageW(GetAncestor(message.hwnd, GA_ROOT), WM_NEXTDLGCTL, step < 0, FALSE);
        return true;
    }
    return false;
}

bool DialogKey(MSG& message) {
    const HWND form = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    // A true result means IsDialogMessageW has already processed the message, so it must not be
    // dispatched a second time.
    return form && IsFormWindow(form) && IsDialogMessageW(form, &message);
}

}  // namespace

void HandleMessage(MSG& message) {
    if (ButtonKey(message) || DialogKey(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}
