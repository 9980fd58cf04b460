#include "platform/widgets/button.h"

#include "platform/widgets/web/native_window.h"

// A <button type="button">: neither default nor cancel, so Enter clicks it
// only while it has the focus, and a click by mouse or keyboard reaches the
// application's loop as the button's number.
TButton::TButton(TComponent* owner)
    : TWinControl(owner, std::make_unique<NativeWindow>(kButtonElement)) {
    Native().clicked = [this] { Click(); };
}

void TButton::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    kalmur_page_set_text(Native().element, caption_.c_str());
}
