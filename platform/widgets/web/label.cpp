#include "platform/widgets/label.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/widgets/web/fonts.h"
#include "platform/widgets/web/native_window.h"

namespace {

// The lines a caption is drawn in: a line feed starts a line, one at the
// very end starts none, and an empty caption is measured as one blank.
std::vector<std::string_view> MeasuredLines(std::string_view caption) {
    if (caption.empty()) return {" "};
    if (caption.size() > 1 && caption.back() == '\n') caption.remove_suffix(1);
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = caption.find('\n', start);
        lines.push_back(caption.substr(start, end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

}  // namespace

TLabel::TLabel(TComponent* owner)
    : TControl(owner, std::make_unique<NativeWindow>(kLabelElement)) {}

bool TLabel::ShowCaption() {
    kalmur_page_set_text(Native().element, caption_.c_str());
    return true;
}

// The live region says it when the reader is free.
void TLabel::AnnounceCaption() { kalmur_page_announce(caption_.c_str()); }

void TLabel::SetFocusControl(TWinControl* control) {
    focusControl_ = control;
    if (control) kalmur_page_name_by(control->Native().element, Native().element);
}

// The page copies at the right-click itself, so the menu's entry is not shown.
void TLabel::SetCopyMenu(std::string_view) { kalmur_page_copy_on_right_click(Native().element); }

void TLabel::AdjustBounds() {
    const std::vector<std::string_view> lines = MeasuredLines(caption_);
    int width = 0;
    for (std::string_view line : lines) width = std::max(width, TextWidth(Font(), line));
    const int height = static_cast<int>(lines.size()) * LineHeight(Font());
    SetBounds(Left(), Top(), width, height);
}

void TLabel::FontChanged() {
    if (!Loading()) AdjustBounds();
}
