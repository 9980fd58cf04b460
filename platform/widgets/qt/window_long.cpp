/*
 * Keeps a window's style as a dynamic property on its widget, so a value written through a handle
 * can be read back, and turns ES_RIGHT into the alignment of a line edit.
 */
#include "platform/widgets/window_long.h"

#include <QLineEdit>
#include <QVariant>

#include "platform/widgets/qt/native_window.h"

namespace {

constexpr const char* kStyleProperty = "windowStyle";

void ApplyStyle(QWidget& window, LONG style) {
    if (auto* box = qobject_cast<QLineEdit*>(&window)) {
        const Qt::Alignment side = (style & ES_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
        // setAlignment replaces the whole alignment, so vertical centring has to be given again.
        box->setAlignment(side | Qt::AlignVCenter);
    }
}

}  // namespace

LONG GetWindowLongA(HWND window, int index) {
    const QWidget* widget = WidgetFromHandle(window);
    if (!widget || index != GWL_STYLE) return 0;
    // A style not set yet reads as 0, because an invalid QVariant converts to a default LONG.
    return widget->property(kStyleProperty).value<LONG>();
}

LONG SetWindowLongA(HWND window, int index, LONG value) {
    QWidget* widget = WidgetFromHandle(window);
    if (!widget || index != GWL_STYLE) return 0;
    const LONG previous = widget->property(kStyleProperty).value<LONG>();
    widget->setProperty(kStyleProperty, QVariant::fromValue(value));
    ApplyStyle(*widget, value);
    return previous;
}
