#include "platform/widgets/control.h"

#include <QApplication>
#include <QFont>

#include "platform/exceptions.h"
#include "platform/widgets/qt/native_window.h"
#include "platform/widgets/window_making.h"

TControl::TControl(TComponent* owner, std::unique_ptr<NativeWindow> native)
    : TComponent(owner), native_(std::move(native)) {}

TControl::~TControl() {
    LeaveParent();
    delete native_->widget.data();
}

// A window's place includes its frame; a child's is its place in the parent.
int TControl::Left() const { return native_->widget->x(); }
int TControl::Top() const { return native_->widget->y(); }

int TControl::Width() const {
    const QWidget& widget = *native_->widget;
    return widget.isWindow() ? widget.frameGeometry().width() : widget.width();
}

int TControl::Height() const {
    const QWidget& widget = *native_->widget;
    return widget.isWindow() ? widget.frameGeometry().height() : widget.height();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    native_->widget->setGeometry(left, top, width, height);
}

void TControl::PlaceNative() {
    native_->widget->setParent(parent_ ? parent_->Native().widget.data() : nullptr);
    // Shows when the parent does. Not yet while loading: the toolkit gives
    // a widget shown before its size is set the size of its contents,
    // measured in the font it has at that moment.
    if (parent_ && !loading_) native_->widget->show();
}

void TControl::ShowNative() { native_->widget->show(); }

void TControl::ApplyFont() {
    // A control on its parent's font inherits it through the toolkit, so a
    // later change of the parent's font reaches it too.
    native_->widget->setFont(parentFont_ && parent_ ? QFont() : ToQFont(font_));
    FontChanged();
}

HWND TWinControl::Handle() {
    if (Parent()) Parent()->Handle();
    QWidget& widget = *Native().widget;
    if (widget.isWindow() && !widget.testAttribute(Qt::WA_WState_Created)) {
        MakeNativeWindow([&widget] {
            if (!MakeTopLevelWindow(widget)) throw EOSError(kUnexplainedOSErrorMessage);
        });
    }
    return &widget;
}

bool TWinControl::Focused() const { return Native().widget->hasFocus(); }

void TWinControl::SetFocus() { Native().widget->setFocus(Qt::OtherFocusReason); }
