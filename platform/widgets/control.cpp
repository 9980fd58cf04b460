#include "platform/widgets/control.h"

#include <algorithm>

// What a control does with its font and its children whatever toolkit
// draws it; each backend applies the font to its own windows (ApplyFont).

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
