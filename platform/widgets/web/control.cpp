#include "platform/widgets/control.h"

#include "platform/widgets/web/fonts.h"
#include "platform/widgets/web/native_window.h"

TControl::TControl(TComponent* owner, std::unique_ptr<NativeWindow> native)
    : TComponent(owner), native_(std::move(native)) {}

// The element leaves the page with the NativeWindow.
TControl::~TControl() { LeaveParent(); }

int TControl::Left() const { return native_->left; }
int TControl::Top() const { return native_->top; }
int TControl::Width() const { return native_->width; }
int TControl::Height() const { return native_->height; }

void TControl::SetBounds(int left, int top, int width, int height) {
    native_->SetBounds(left, top, width, height);
}

void TControl::PlaceNative() {
    kalmur_page_place(native_->element, parent_ ? parent_->Native().element : 0);
    if (!parent_) return;
    // Unseen while a definition is read into it; shown with its parent.
    native_->shown = !loading_;
    kalmur_page_set_shown(native_->element, native_->shown);
}

void TControl::ShowNative() {
    native_->shown = true;
    kalmur_page_set_shown(native_->element, true);
}

void TControl::ApplyFont() {
    // A control on its parent's font inherits it through the page's style,
    // so a later change of the parent's font reaches it too.
    if (parentFont_ && parent_) {
        kalmur_page_inherit_font(native_->element);
    } else {
        ::ApplyFont(native_->element, font_);
    }
    FontChanged();
}

// A control's element exists from its construction on.
HWND TWinControl::Handle() { return &Native(); }

bool TWinControl::Focused() const { return kalmur_page_focused() == Native().element; }

void TWinControl::SetFocus() { kalmur_page_focus(Native().element); }
