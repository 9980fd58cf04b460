#include "platform/widgets/button.h"

#include "platform/widgets/win32/native_window.h"
#include "platform/win32/utf16.h"

namespace {

// An ordinary push button, neither default nor cancel: Enter clicks it only
// while it has the focus (the application's key handling sees to that).
constexpr DWORD kButtonStyle = WS_TABSTOP | BS_PUSHBUTTON;

}  // namespace

TButton::TButton(TComponent* owner)
    : TWinControl(owner, std::make_unique<NativeWindow>(NativeWindow{L"BUTTON", kButtonStyle})) {}

void TButton::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Native().text = Utf16FromUtf8(caption_);
    if (Native().window) SetWindowTextW(Native().window, Native().text.c_str());
}
