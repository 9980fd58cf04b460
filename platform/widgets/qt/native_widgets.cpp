#include "platform/widgets/qt/native_widgets.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include <algorithm>

#include "platform/widgets/caption_lines.h"
#include "platform/widgets/qt/caption_announcer.h"
#include "platform/widgets/qt/native_window.h"

LabelWindow::LabelWindow() { setTextFormat(Qt::PlainText); }

void LabelWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QWidget* window = parentWidget() ? parentWidget() : this;
    painter.fillRect(rect(), window->palette().color(window->backgroundRole()));
    painter.setFont(font());
    painter.setPen(palette().color(textRole_));
    const int lineHeight = fontMetrics().height();
    const QString caption = text();
    int top = 0;
    for (std::u16string_view line : CaptionLines(Utf16View(caption))) {
        painter.drawText(QRect(0, top, width(), lineHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs,
                         ToQString(line));
        top += lineHeight;
    }
}

void LabelWindow::contextMenuEvent(QContextMenuEvent* event) {
    if (copyEntry_.isEmpty()) {
        QLabel::contextMenuEvent(event);  // passed on: no menu
        return;
    }
    // A popup, not a modal menu: it takes no focus from the window's
    // controls, and a right-click is all it costs until it is wanted.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(copyEntry_, this, &LabelWindow::CopyCaption);
    copy->setEnabled(!text().isEmpty());
    menu->popup(event->globalPos());
    event->accept();
}

void LabelWindow::Announce(const QString& line) {
    if (!announcer_) announcer_ = new CaptionAnnouncer(this);
    announcer_->Announce(line);
}

void LabelWindow::CopyCaption() {
    const QString caption = text();
    QGuiApplication::clipboard()->setText(ToQString(WithoutClosingLineFeed(Utf16View(caption))));
}

EditWindow::EditWindow() {
    // Numbers are typed here: a Japanese input method left on should give
    // "2", not "２". Only a hint; what may be typed stays unrestricted.
    setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
}

namespace {

bool QLineEditSelectsOn(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

}  // namespace

void EditWindow::focusInEvent(QFocusEvent* event) {
    // Selecting in an empty box selects nothing but still moves the caret,
    // and a screen reader takes that for the box's arrival: it adopts the
    // box silently and never says which box the caret is in. QLineEdit
    // selects all by itself on Tab, so an empty box hears of a plain arrival.
    const bool empty = text().isEmpty();
    QFocusEvent plainArrival(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(empty && QLineEditSelectsOn(event->reason()) ? &plainArrival : event);
    const bool byLeftClick = event->reason() == Qt::MouseFocusReason &&
                             (QGuiApplication::mouseButtons() & Qt::LeftButton);
    // Focus coming back from the box's own context menu is no new arrival.
    const bool fromOwnMenu = event->reason() == Qt::PopupFocusReason;
    if (!byLeftClick && !fromOwnMenu && !empty) selectAll();
}

namespace {

bool IsEnter(const QKeyEvent& key) {
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    const auto held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    return enter && !(key.modifiers() & held);
}

// +1: the next control in tab order, -1: the previous, 0: not an arrow.
int ArrowStep(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Right:
        case Qt::Key_Down: return +1;
        case Qt::Key_Left:
        case Qt::Key_Up: return -1;
        default: return 0;
    }
}

}  // namespace

void ButtonWindow::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(*event)) {
        click();
    } else if (const int step = ArrowStep(*event)) {
        focusNextPrevChild(step > 0);
    } else {
        QPushButton::keyPressEvent(event);
    }
}

void FormWindow::SetOuterBounds(const QRect& outer) {
    outer_ = outer;
    fitted_ = false;
    move(outer.topLeft());
    resize(outer.size());
    FitOuterBounds();
}

void FormWindow::FitOuterBounds() {
    if (fitted_ || windowState() != Qt::WindowNoState) return;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame == QSize(0, 0)) return;  // no frame yet, or none at all
    fitted_ = true;
    move(outer_.topLeft());
    resize(outer_.size() - frame);
}

bool FormWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange: FitOuterBounds(); break;
        default: break;
    }
    return QWidget::event(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (onCloseRequest()) {
        event->accept();
    } else {
        event->ignore();
    }
}
