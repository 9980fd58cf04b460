/*
 * Shows a caption in a page element and fits the label's bounds to it by measuring each line in
 * the current font. A font change measures again, except while the label is loading.
 */
#include "platform/widgets/label.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/caption_lines.h"
#include "platform/widgets/web/fonts.h"
#include "platform/widgets/web/native_window.h"

TLabel::TLabel(TComponent* owner)
    : TControl(owner, std::make_unique<NativeWindow>(kLabelElement)) {}

bool TLabel::ShowCaption() {
    kalmur_page_set_text(Native().element, caption_.c_str());
    return true;
}

// The live region says it when the reader is free.
void TLabel::AnnounceCaption(std::string_view line) {
    // The view need not end in a null character, which the page's call relies on, hence the copy.
    kalmur_page_announce(std::string(line).c_str());
}

void TLabel::SetFocusControl(TWinControl* control) {
    if (control) kalmur_page_name_by(control->Native().element, Native().element);
}

// The page copies at the right-click itself, so the menu's entry is not shown.
void TLabel::SetCopyMenu(std::string_view) { kalmur_page_copy_on_right_click(Native().element); }

void TLabel::AdjustBounds() {
    const std::vector<std::string_view> lines = CaptionLines(std::string_view(caption_));
    int width = 0;
    // The widest line sets the width: lines of 40, 62 and 55 pixels at a line height of 15 give a
    // label 62 wide and 45 high.
    for (std::string_view line : lines) width = std::max(width, TextWidth(Font(), line));
    const int height = static_cast<int>(lines.size()) * LineHeight(Font());
    SetBounds(Left(), Top(), width, height);
}

void TLabel::FontChanged() {
    if (!Loading()) AdjustBounds();
}
