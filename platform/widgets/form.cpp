#include "platform/widgets/form.h"

#include "platform/widgets/application.h"

// What a form does whatever toolkit draws its window.

TCustomForm::~TCustomForm() {
    // The controls go first, while the window they stand in still exists.
    DestroyComponents();
}

bool TCustomForm::CloseRequested() {
    // Nothing asks whether the window may close, so it always may.
    if (Application && Application->MainForm() == this) Application->Terminate();
    return true;
}

void TCustomForm::SetWindowState(TWindowState state) {
    windowState_ = state;
    if (Visible()) Show();
}

TWinControl* TCustomForm::ActiveControl() const {
    for (TControl* control : Controls()) {
        auto* windowed = dynamic_cast<TWinControl*>(control);
        if (windowed && windowed->Focused()) return windowed;
    }
    return nullptr;
}
