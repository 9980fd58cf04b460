#include "platform/widgets/edit.h"

#include <QFontMetrics>

#include "platform/widgets/qt/native_widgets.h"
#include "platform/widgets/qt/native_window.h"

namespace {

// The windowing system reports no border height; the box's border takes
// eight of one pixel each, around a line of text.
constexpr int kBorderHeight = 1;
constexpr int kBordersPerBox = 8;

QLineEdit& Box(const TEdit& edit) { return static_cast<QLineEdit&>(*edit.Native().widget); }

}  // namespace

TEdit::TEdit(TComponent* owner)
    : TWinControl(owner, std::make_unique<NativeWindow>(NativeWindow{new EditWindow})) {}

std::string TEdit::Text() const { return ToStdString(Box(*this).text()); }

void TEdit::SetText(std::string_view text) { Box(*this).setText(ToQString(text)); }

void TEdit::AdjustHeight() {
    const int lineHeight = QFontMetrics(Box(*this).font()).height();
    SetBounds(Left(), Top(), Width(), lineHeight + kBordersPerBox * kBorderHeight);
}
