#include "platform/widgets/button.h"

#include "platform/widgets/window_procedure.h"

// What a button does with a click whatever toolkit draws it; each backend
// calls Click when its widget is clicked.

void TButton::SetOnClick(TNotifyEvent handler) {
    onClick_ = handler ? std::move(handler) : [](TObject*) {};
}

void TButton::Click() {
    CallEventHandler([this] { onClick_(this); });
}
