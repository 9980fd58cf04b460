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
    // The windowed controls lie above every label, the one earlier in tab
    // order on top where two overlap, as on Windows; the labels keep the
    // page's own order, a later one over an earlier one.
    const std::vector<TWinControl*> windowed = WindowedControlsInTabOrder();
    for (std::size_t i = 0; i < windowed.size(); ++i) {
        kalmur_page_set_stack_level(windowed[i]->Native().element,
                                    static_cast<int>(windowed.size() - i));
    }
    // The page's keyboard follows the elements' order: the labels stay
    // first, and the windowed controls follow in tab order.
    std::vector<TControl*> arranged;
    for (TControl* control : Controls()) {
        if (!dynamic_cast<TWinControl*>(control)) arranged.push_back(control);
    }
    arranged.insert(arranged.end(), windowed.begin(), windowed.end());
    // Placed in that order already (the definition lists them so): nothing
    // moves, and a box the page arrived with keeps the focus a person gave it.
    if (arranged == Controls()) return;
    for (TWinControl* control : windowed) {
        kalmur_page_place(control->Native().element, Native().element);
    }
}
