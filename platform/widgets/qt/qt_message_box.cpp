/*
 * Shows a message box request through Qt and blocks until it is dismissed.
 */
#include "platform/widgets/qt/qt_message_box.h"

#include <QMessageBox>

#include "platform/widgets/qt/native_window.h"

namespace {

constexpr unsigned kIconMask = 0xF0;

QMessageBox::Icon IconFor(unsigned flags) {
    // The mask drops the button bits: 0x11 becomes 0x10, the error icon.
    return (flags & kIconMask) == MB_ICONERROR ? QMessageBox::Critical : QMessageBox::NoIcon;
}

}  // namespace

int PresentWithQMessageBox(const MessageBoxRequest& request) {
    QMessageBox box(IconFor(request.flags), ToQString(request.caption), ToQString(request.text),
                    QMessageBox::Ok, WidgetFromHandle(request.owner));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Escape also ends here, so it counts as OK.
    return IDOK;
}
