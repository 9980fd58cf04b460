#include "platform/widgets/form.h"

#include "platform/widgets/web/native_window.h"

// A form is the page's client area: the browser's frame stands where the
// window's frame and title bar would, the tab or app window shows the
// caption, and the browser decides the window's place, size and state.

TCustomForm::TCustomForm(TComponent* owner)
    : TWinControl(owner, std::make_unique<NativeWindow>(kFormElement)) {
    Native().closeRequested = [this] { return CloseRequested(); };
    SetColor(color_);
}

HWND TCustomForm::Handle() { return TWinControl::Handle(); }

void TCustomForm::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    kalmur_page_set_text(Native().element, caption_.c_str());
}

void TCustomForm::SetColor(TColor color) {
    color_ = color;
    kalmur_page_set_background(Native().element, static_cast<int>(color));
}

// Outer bounds, kept as stored: the client area takes at least that size.
void TCustomForm::SetBounds(int left, int top, int width, int height) {
    TControl::SetBounds(left, top, width, height);
}

TWindowState TCustomForm::WindowState() const { return windowState_; }

bool TCustomForm::Visible() const { return Native().shown; }

void TCustomForm::Show() {
    NativeWindow& native = Native();
    native.shown = true;
    kalmur_page_set_shown(native.element, true);
    // The window becomes active: the focus goes to the first control in
    // tab order, unless one has it already.
    if (ActiveControl()) return;
    const std::vector<TWinControl*> windowed = WindowedControlsInTabOrder();
    if (!windowed.empty()) windowed.front()->SetFocus();
}

void TCustomForm::Close() {
    if (!Native().closeRequested()) return;
    Native().shown = false;
    kalmur_page_set_shown(Native().element, false);
}

void TCustomForm::ArrangeControls() {
    // The page paints later elements over earlier ones and its keyboard
    // follows their order: the labels stay first, in the order they are
    // painted, and the windowed controls follow in tab order.
    std::vector<TControl*> arranged;
    for (TControl* control : Controls()) {
        if (!dynamic_cast<TWinControl*>(control)) arranged.push_back(control);
    }
    const std::vector<TWinControl*> windowed = WindowedControlsInTabOrder();
    arranged.insert(arranged.end(), windowed.begin(), windowed.end());
    // Placed in that order already (the definition lists them so): nothing
    // moves, and a box the page arrived with keeps the focus a person gave it.
    if (arranged == Controls()) return;
    for (TWinControl* control : windowed) {
        kalmur_page_place(control->Native().element, Native().element);
    }
}
