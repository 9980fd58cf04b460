// The contract's probes on Qt: widgets, the application's palette (where
// the platform theme puts the system's scheme) and the form drawn offscreen.

#include <QApplication>
#include <QImage>
#include <QPalette>

#include "contract/backend_probes.h"
#include "support/qt/widgets.h"

bool NamesWindow(HWND handle) { return WidgetFromHandle(handle) != nullptr; }

TControl* ControlOnTopAt(const TCustomForm& form, int x, int y) {
    const QWidget* top = Widget(form)->childAt(x, y);
    while (top && top->parentWidget() != Widget(form)) top = top->parentWidget();
    for (TControl* control : form.Controls()) {
        if (top && Widget(*control) == top) return control;
    }
    return nullptr;
}

bool ShowsTextOnTheRight(const TEdit& edit) { return Box(edit)->alignment() & Qt::AlignRight; }

namespace {

QPalette& SchemeBefore() {
    static QPalette palette;
    return palette;
}

// A dark scheme as a platform theme hands it to the application.
QPalette DarkPalette() {
    QPalette palette;
    const QColor face(45, 45, 45), base(30, 30, 30), text(240, 240, 240);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, face);
    palette.setColor(QPalette::Base, base);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(role, text);
    }
    return palette;
}

}  // namespace

bool EnterDarkScheme() {
    SchemeBefore() = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    return true;
}

void LeaveDarkScheme() { QApplication::setPalette(SchemeBefore()); }

bool LooksDark(TCustomForm& form) {
    const QImage drawn = Widget(form)->grab().toImage();
    return !drawn.isNull() && drawn.pixelColor(2, 2).lightness() < 128;
}

void AddBackendObservations(Observations&) {}
