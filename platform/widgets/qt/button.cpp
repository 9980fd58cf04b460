/*
 * Backs a button with a Qt push button, passing its clicks to Click and each new caption to the
 * widget.
 */
#include "platform/widgets/button.h"

#include "platform/widgets/qt/native_widgets.h"
#include "platform/widgets/qt/native_window.h"

namespace {

QPushButton& Push(const TButton& button) {
    // Unchecked: relies on the ButtonWindow the constructor supplies.
    return static_cast<QPushButton&>(*button.Native().widget);
}

}  // namespace

TButton::TButton(TComponent* owner)
    : TWinControl(owner, std::make_unique<NativeWindow>(NativeWindow{new ButtonWindow})) {
    QObject::connect(&Push(*this), &QAbstractButton::clicked, [this] { Click(); });
}

void TButton::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Push(*this).setText(ToQString(caption_));
}
