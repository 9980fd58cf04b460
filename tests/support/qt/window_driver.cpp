// The test driver on Qt: QTest's key and mouse events.

#include "support/window_driver.h"

#include <QApplication>
#include <QTest>

#include "support/qt/widgets.h"

bool WaitForActiveWindow(TCustomForm& form) { return QTest::qWaitForWindowActive(Widget(form)); }

void TypeInto(TEdit& edit, std::string_view text) {
    // Typing goes in at the cursor, so the old text is cleared first for the new one to replace
    // it.
    Box(edit)->clear();
    QTest::keyClicks(Box(edit),
                     QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// With no position given, QTest clicks the middle of the widget.
void ClickWithMouse(const TControl& control) { QTest::mouseClick(Widget(control), Qt::LeftButton); }

void ProcessPendingEvents() { QApplication::processEvents(); }
