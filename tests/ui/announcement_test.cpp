// What a screen reader hears, as the accessibility events the window sends:
// each result line announced once as a notification, whatever came before
// it, and an empty entry box arriving by its focus event first.

#include <QAccessible>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <vector>

#include "support/main_window.h"
#include "support/qt/widgets.h"

namespace {

struct Heard {
    QAccessible::Event type;
    QObject* object;
    QAccessible::Role role;
    QString name;
};

std::vector<Heard>& Recorded() {
    static std::vector<Heard> heard;
    return heard;
}

// Qt sends accessibility events only while a platform bridge is active, and
// the offscreen platform's never is unless told.
void SetAccessibilityActive(bool active) {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active);
}

// Reads role and name as the event is sent, as a screen reader asks for them.
void Record(QAccessibleEvent* event) {
    QAccessibleInterface* object = event->accessibleInterface();
    Recorded().push_back({event->type(), event->object(),
                          object ? object->role() : QAccessible::NoRole,
                          object ? object->text(QAccessible::Name) : QString()});
}

class Announcements : public MainWindow {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        SetAccessibilityActive(true);
        previous_ = QAccessible::installUpdateHandler(Record);
        Recorded().clear();
    }

    void TearDown() override {
        QAccessible::installUpdateHandler(previous_);
        SetAccessibilityActive(false);
        MainWindow::TearDown();
    }

    // The names of the notifications shown, in order: what is read out.
    static std::vector<QString> Announced() {
        std::vector<QString> names;
        for (const Heard& heard : Recorded()) {
            if (heard.type == QAccessible::ObjectShow && heard.role == QAccessible::Notification)
                names.push_back(heard.name);
        }
        return names;
    }

    static size_t LastIndexOf(QAccessible::Event type) {
        size_t found = Recorded().size();
        for (size_t i = 0; i < Recorded().size(); ++i) {
            if (Recorded()[i].type == type) found = i;
        }
        return found;
    }

    QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(Announcements, EachResultLineIsAnnouncedOnceAlsoWhenUnchanged) {
    Type(*form->Edit1, "2");
    Type(*form->Edit2, "1");
    Click(*form->Button2);
    EXPECT_EQ(Announced(), std::vector<QString>{"P(x<X)=0.393469"});
    Click(*form->Button2);
    EXPECT_EQ(Announced(), (std::vector<QString>{"P(x<X)=0.393469", "P(x<X)=0.393469"}));
    // The label itself stays what it was: a label named by its line.
    const QAccessibleInterface* label =
        QAccessible::queryAccessibleInterface(Widget(*form->Label5));
    EXPECT_EQ(label->role(), QAccessible::StaticText);
    EXPECT_EQ(label->text(QAccessible::Name), "P(x<X)=0.393469\n");
}

TEST_F(Announcements, AFaultAnnouncesNothingTheMathErrorNoticeItsResult) {
    Type(*form->Edit2, "1");
    Click(*form->Button2);  // λ empty: division by zero
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(Announced(), std::vector<QString>{});
    Type(*form->Edit1, "-1");
    Type(*form->Edit2, "1000");
    Click(*form->Button2);  // the notice, then the line for -∞
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(Announced(), std::vector<QString>{"P(x<X)=-INF"});
}

TEST_F(Announcements, ALineSetWhileAnotherWindowIsActiveIsAnnouncedAfterTheFocusComesBack) {
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form->Label5->SetCaption("P(x<X)=-INF\n");
    QApplication::processEvents();
    EXPECT_EQ(Announced(), std::vector<QString>{});
    Widget(*form)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Widget(*form)));
    QTRY_COMPARE(Announced().size(), 1u);
    EXPECT_EQ(Announced().front(), "P(x<X)=-INF");
    EXPECT_GT(LastIndexOf(QAccessible::ObjectShow), LastIndexOf(QAccessible::Focus));
}

TEST_F(Announcements, NoOtherLabelIsAnnounced) {
    form->Label6->SetCaption("news?");
    QApplication::processEvents();
    EXPECT_EQ(Announced(), std::vector<QString>{});
}

// How an empty entry box gains the focus.
struct Arrival {
    const char* how;
    void (*act)(TForm1& form);
};

void PrintTo(const Arrival& arrival, std::ostream* os) { *os << arrival.how; }

class EmptyBoxArrival : public Announcements, public testing::WithParamInterface<Arrival> {};

// A screen reader that hears of the caret or the selection first adopts the
// box silently; the focus event must come first for the box to be named.
TEST_P(EmptyBoxArrival, FocusIsTheFirstEventOfTheBox) {
    GetParam().act(*form);
    QWidget* box = Widget(*form->Edit2);
    ASSERT_TRUE(box->hasFocus());
    for (const Heard& heard : Recorded()) {
        if (heard.object != box) continue;
        EXPECT_EQ(heard.type, QAccessible::Focus) << "first event of the empty box";
        break;
    }
    EXPECT_NE(LastIndexOf(QAccessible::Focus), Recorded().size());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EmptyBoxArrival,
    testing::Values(
        Arrival{"Tab", [](TForm1& form) { QTest::keyClick(Widget(*form.Edit1), Qt::Key_Tab); }},
        Arrival{"Shift+Tab",
                [](TForm1& form) {
                    form.Button2->SetFocus();
                    Recorded().clear();
                    QTest::keyClick(Widget(*form.Button2), Qt::Key_Backtab, Qt::ShiftModifier);
                }},
        Arrival{"an arrow key",
                [](TForm1& form) {
                    form.Button2->SetFocus();
                    Recorded().clear();
                    QTest::keyClick(Widget(*form.Button2), Qt::Key_Left);
                }},
        Arrival{"the window activated again", [](TForm1& form) {
                    form.Edit2->SetFocus();
                    QWidget other;
                    other.show();
                    other.activateWindow();
                    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
                    Recorded().clear();
                    Widget(form)->activateWindow();
                    ASSERT_TRUE(QTest::qWaitForWindowActive(Widget(form)));
                }}));

}  // namespace
