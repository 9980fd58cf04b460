#pragma once
// Inside the layer only: the Qt widgets behind the controls, each with the
// few behaviours of the original controls that Qt's own lack.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <functional>

class CaptionAnnouncer;

// A label: opaque, in the window's colour, its caption drawn from the
// top-left corner line by line, nothing outside its box. A QLabel
// underneath, so assistive technology reads its text as its name.
class LabelWindow : public QLabel {
public:
    LabelWindow();
    void SetTextRole(QPalette::ColorRole role) { textRole_ = role; }
    // With an entry text, a right-click offers a menu of that one entry,
    // which copies the caption; with none (the default), no menu.
    void SetCopyEntry(const QString& entry) { copyEntry_ = entry; }
    // Has screen readers read out `line` now, once.
    void Announce(const QString& line);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Puts the caption on the clipboard, without a closing line feed.
    void CopyCaption();

    QPalette::ColorRole textRole_ = QPalette::WindowText;
    QString copyEntry_;
    CaptionAnnouncer* announcer_ = nullptr;  // a child, made at the first announcement
};

// An entry box: selects its whole text whenever it gains the focus other
// than by a click of the left mouse button (if it holds any), and hints an
// input method toward Latin digits.
class EditWindow : public QLineEdit {
public:
    EditWindow();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A push button: Enter (without Shift, Ctrl or Alt) clicks it, and every
// arrow key moves the focus along the tab order.
class ButtonWindow : public QPushButton {
public:
    ButtonWindow() = default;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A form's top-level window. Its place and size are outer ones, frame
// included: Qt sizes the client area, so the size is fitted again once
// the window manager's frame is known.
// The controls stand where the definition puts them: the window has no
// layout, so resizing it moves none of them.
class FormWindow : public QWidget {
public:
    void SetOuterBounds(const QRect& outer);
    // Called when the window is asked to close (by the program, the title
    // bar or the window manager); returns whether it may close.
    std::function<bool()> onCloseRequest = [] { return true; };

    // Fits the client size to the outer bounds when the frame is known.
    void FitOuterBounds();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QRect outer_;
    bool fitted_ = false;
};
