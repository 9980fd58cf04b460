/*
 * Drives a FormWindow from the form's side: caption, colour, outer bounds, window state, and the
 * stacking and tab order of its controls. Bounds include the frame, so they are fitted again when
 * a handle is asked for. Closing runs the other way: the widget calls back into the form, which
 * decides.
 */
#include "platform/widgets/form.h"

#include <QApplication>

#include "platform/widgets/qt/native_widgets.h"
#include "platform/widgets/qt/native_window.h"

namespace {

FormWindow& Window(const TCustomForm& form) {
    return static_cast<FormWindow&>(*form.Native().widget);
}

}  // namespace

TCustomForm::TCustomForm(TComponent* owner)
    : TWinControl(owner, std::make_unique<NativeWindow>(NativeWindow{new FormWindow})) {
    Window(*this).onCloseRequest = [this] { return CloseRequested(); };
    SetColor(color_);
}

HWND TCustomForm::Handle() {
    HWND handle = TWinControl::Handle();
    Window(*this).FitOuterBounds();  // the frame may be known now
    return handle;
}

void TCustomForm::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Window(*this).setWindowTitle(ToQString(caption_));
}

void TCustomForm::SetColor(TColor color) {
    color_ = color;
    Window(*this).setBackgroundRole(ColorRole(color));
    Window(*this).setAutoFillBackground(true);
}

void TCustomForm::SetBounds(int left, int top, int width, int height) {
    Window(*this).SetOuterBounds(QRect(left, top, width, height));
}

TWindowState TCustomForm::WindowState() const {
    const Qt::WindowStates state = Window(*this).windowState();
    // Tested before maximized, because Qt can hold both flags at once for a maximized window that
    // was minimized.
    if (state & Qt::WindowMinimized) return TWindowState::wsMinimized;
    if (state & Qt::WindowMaximized) return TWindowState::wsMaximized;
    // While hidden, the state that Show will apply is reported.
    return Visible() ? TWindowState::wsNormal : windowState_;
}

bool TCustomForm::Visible() const { return Window(*this).isVisible(); }

void TCustomForm::Show() {
    // Makes the native window first, so a refusal by the window system throws before anything is
    // shown.
    Handle();
    FormWindow& window = Window(*this);
    switch (windowState_) {
        // Returns early, so a minimized window is neither raised nor activated.
        case TWindowState::wsMinimized: window.showMinimized(); return;
        case TWindowState::wsMaximized: window.showMaximized(); break;
        case TWindowState::wsNormal: window.showNormal(); break;
    }
    window.raise();
    window.activateWindow();
}

void TCustomForm::Close() { Window(*this).close(); }

void TCustomForm::ArrangeControls() {
    // Windowed controls lie above every label, which the window paints;
    // raised last in tab order first, so that where two overlap the one
    // earlier in tab order is on top, as on Windows.
    const std::vector<TWinControl*> windowed = WindowedControlsInTabOrder();
    // Tab order A, B, C raises C, B, A, which leaves A on top.
    for (auto control = windowed.rbegin(); control != windowed.rend(); ++control) {
        (*control)->Native().widget->raise();
    }
    for (std::size_t i = 1; i < windowed.size(); ++i) {
        QWidget::setTabOrder(windowed[i - 1]->Native().widget, windowed[i]->Native().widget);
    }
}
