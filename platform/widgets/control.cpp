#include "platform/widgets/control.h"

#include <algorithm>

// What a control does with its parent, its font and its children whatever
// toolkit draws it; each backend does the widget's part (PlaceNative,
// ShowNative, ApplyFont), and makes and destroys the control where its
// NativeWindow is a complete type.

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    LeaveParent();
    parent_ = parent;
    if (parent_) {
        parent_->controls_.push_back(this);
        if (parentFont_) font_ = parent_->Font();
    }
    PlaceNative();
    if (parent_) ApplyFont();
}

void TControl::LeaveParent() {
    if (parent_) std::erase(parent_->controls_, this);
}

void TControl::Loaded() {
    loading_ = false;
    if (parent_) ShowNative();
    AutoSize();
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    parentFont_ = false;
    ApplyFont();
}

void TControl::SetParentFont(bool parentFont) {
    parentFont_ = parentFont;
    if (parentFont_ && parent_) font_ = parent_->Font();
    ApplyFont();
}

TWinControl::~TWinControl() {
    for (TControl* control : controls_) control->parent_ = nullptr;
}

void TWinControl::FontChanged() {
    for (TControl* control : controls_) {
        if (control->ParentFont()) control->SetParentFont(true);
    }
}

std::vector<TWinControl*> TWinControl::WindowedControlsInTabOrder() const {
    std::vector<TWinControl*> windowed;
    for (TControl* control : controls_) {
        if (auto* w = dynamic_cast<TWinControl*>(control)) windowed.push_back(w);
    }
    std::stable_sort(windowed.begin(), windowed.end(),
                     [](TWinControl* a, TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    return windowed;
}
