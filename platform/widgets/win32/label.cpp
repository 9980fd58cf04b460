#include "platform/widgets/label.h"

#include <algorithm>
#include <string_view>

#include "platform/widgets/caption_lines.h"
#include "platform/widgets/win32/accessibility.h"
#include "platform/widgets/win32/fonts.h"
#include "platform/widgets/win32/native_window.h"
#include "platform/win32/utf16.h"

namespace {

// A STATIC draws its text from the top-left corner, tabs expanded, never
// wrapped, "&" as it stands; it fills its box with the colour its form
// answers WM_CTLCOLORSTATIC with, so it is opaque.
constexpr DWORD kLabelStyle = SS_LEFTNOWORDWRAP | SS_NOPREFIX;

// Logical pixels that hold `physical` ones: rounded up, so nothing is cut.
int Covering(int physical, int dpi) { return (physical * kLogicalDpi + dpi - 1) / dpi; }

}  // namespace

TLabel::TLabel(TComponent* owner)
    : TControl(owner, std::make_unique<NativeWindow>(NativeWindow{L"STATIC", kLabelStyle})) {}

// Kept until the window exists, which takes it as it is made.
bool TLabel::ShowCaption() {
    NativeWindow& native = Native();
    native.text = Utf16FromUtf8(caption_);
    if (!native.window) return false;
    SetWindowTextW(native.window, native.text.c_str());
    return true;
}

// Screen readers speak it when they are free, reading it from the window.
void TLabel::AnnounceCaption(std::string_view) { AnnounceLiveRegionChange(Native()); }

void TLabel::SetFocusControl(TWinControl* control) {
    if (!control) return;
    control->Native().accessibleName = Native().text;
    NameForAssistiveTechnology(control->Native().window, Native().text);
}

void TLabel::SetCopyMenu(std::string_view entry) {
    Native().copyEntry = Utf16FromUtf8(entry);
    // Right-clicks then reach the label, which passes them to its form.
    const HWND window = Native().window;
    if (window)
        SetWindowLongPtrW(window, GWL_STYLE, GetWindowLongPtrW(window, GWL_STYLE) | SS_NOTIFY);
}

void TLabel::AdjustBounds() {
    const int dpi = ControlDpi(*this);
    const SIZE size = TextExtent(Font(), dpi, MeasuredCaption(std::wstring_view(Native().text)));
    SetBounds(Left(), Top(), Covering(size.cx, dpi), Covering(size.cy, dpi));
}

void TLabel::FontChanged() {
    if (!Loading()) AdjustBounds();
}
