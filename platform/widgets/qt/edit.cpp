#include "platform/widgets/edit.h"

#include <QFontMetrics>

#include "platform/widgets/qt/native_widgets.h"
#include "platform/widgets/qt/native_window.h"

namespace {

QLineEdit& Box(const TEdit& edit) { return static_cast<QLineEdit&>(*edit.Native().widget); }

}  // namespace

TEdit::TEdit(TComponent* owner)
    : TWinControl(owner, std::make_unique<NativeWindow>(NativeWindow{new EditWindow})) {}

std::string TEdit::Text() const { return ToStdString(Box(*this).text()); }

int TEdit::TextLineHeight() const { return QFontMetrics(Box(*this).font()).height(); }

// The windowing system reports none: a border is one pixel high.
int TEdit::BorderHeight() { return 1; }
