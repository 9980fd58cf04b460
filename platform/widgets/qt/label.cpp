/*
 * Keeps the label's widget in step with its caption, colour and font, and sizes it to the text.
 * Measuring splits lines and expands tabs as the widget's painting does, so the box fits what is
 * drawn. Showing a caption does not resize the label by itself.
 */
#include "platform/widgets/label.h"

#include <QFontMetrics>

#include <algorithm>

#include "platform/widgets/caption_lines.h"
#include "platform/widgets/qt/native_widgets.h"
#include "platform/widgets/qt/native_window.h"

namespace {

LabelWindow& Window(const TLabel& label) {
    return static_cast<LabelWindow&>(*label.Native().widget);
}

// The widest line gives the width, the line count the height: three lines in a font 15 pixels high
// give 45.
QSize CaptionSize(const QString& caption, const QFont& font) {
    const QFontMetrics metrics(font);
    const std::vector<std::u16string_view> lines = CaptionLines(Utf16View(caption));
    int width = 0;
    for (std::u16string_view line : lines) {
        width = std::max(
            width, metrics.size(Qt::TextSingleLine | Qt::TextExpandTabs, ToQString(line)).width());
    }
    return {width, static_cast<int>(lines.size()) * metrics.height()};
}

}  // namespace

TLabel::TLabel(TComponent* owner)
    : TControl(owner, std::make_unique<NativeWindow>(NativeWindow{new LabelWindow})) {}

bool TLabel::ShowCaption() {
    Window(*this).setText(ToQString(caption_));
    return true;
}

// QLabel tells assistive technology of the new name itself, but screen
// readers do not read out a label's new name: news is announced.
void TLabel::AnnounceCaption(std::string_view line) { Window(*this).Announce(ToQString(line)); }

void TLabel::SetFocusControl(TWinControl* control) {
    Window(*this).setBuddy(control ? control->Native().widget.data() : nullptr);
}

void TLabel::SetCopyMenu(std::string_view entry) { Window(*this).SetCopyEntry(ToQString(entry)); }

void TLabel::AdjustBounds() {
    LabelWindow& window = Window(*this);
    // Measures the text the widget holds, so a new caption counts only after ShowCaption.
    const QSize size = CaptionSize(window.text(), window.font());
    SetBounds(Left(), Top(), size.width(), size.height());
}

void TLabel::FontChanged() {
    Window(*this).SetTextRole(ColorRole(Font().Color));
    // While loading, the bounds are left as they are.
    if (!Loading()) AdjustBounds();
}
