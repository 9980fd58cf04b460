// Copying the result line: a right-click on the result label offers one
// entry, "コピー", which puts the line on the clipboard without its line
// feed. No other label offers a menu, and nothing takes the focus.

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QWindow>

#include "support/main_window.h"
#include "support/qt/widgets.h"

namespace {

class ResultCopy : public MainWindow {
protected:
    void TearDown() override {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        MainWindow::TearDown();
    }

    // The menu a right-click in the middle of `label` opens, or null. The
    // click goes to the window, as the windowing system delivers it, so the
    // toolkit makes the context-menu request.
    QMenu* RightClick(const TLabel& label) const {
        QWidget& window = *Widget(*form);
        const QPoint middle = Widget(label)->mapTo(&window, Widget(label)->rect().center());
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, middle);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // Chooses the menu's only entry with the mouse, as a person would.
    static void ChooseOnlyEntry(QMenu& menu) {
        ASSERT_EQ(menu.actions().size(), 1);
        QTest::mouseClick(&menu, Qt::LeftButton, {},
                          menu.actionGeometry(menu.actions()[0]).center());
    }

    void Calculate(const char* lambda, const char* x) {
        Type(*form->Edit1, lambda);
        Type(*form->Edit2, x);
        Click(*form->Button2);
    }

    // Copies the result line through the menu, leaving the focus where it
    // was; returns what the clipboard then holds.
    std::string CopyResult() {
        const std::string focused = Focused();
        QMenu* menu = RightClick(*form->Label5);
        EXPECT_NE(menu, nullptr);
        if (!menu) return "";
        ChooseOnlyEntry(*menu);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(Focused(), focused);
        return QGuiApplication::clipboard()->text().toStdString();
    }
};

TEST_F(ResultCopy, ResultLabelOffersOnlyCopy) {
    QMenu* menu = RightClick(*form->Label5);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), QString::fromUtf8("コピー"));
}

TEST_F(ResultCopy, CopiesTheResultLineWithoutItsLineFeed) {
    Calculate("2", "1");
    EXPECT_EQ(CopyResult(), "P(x<X)=0.393469");
    Calculate("-1", "800");  // the notice, then minus infinity
    EXPECT_EQ(CopyResult(), "P(x<X)=-INF");
}

TEST_F(ResultCopy, AfterAFaultCopiesTheLineTheLabelKept) {
    Calculate("2", "1");
    Calculate("0", "1");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(CopyResult(), "P(x<X)=0.393469");
}

TEST_F(ResultCopy, NothingToCopyBeforeTheFirstResult) {
    QGuiApplication::clipboard()->setText("kept");
    QMenu* menu = RightClick(*form->Label5);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
    ChooseOnlyEntry(*menu);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

TEST_F(ResultCopy, FocusStaysWhereItWasAndTheBoxKeepsItsSelection) {
    Calculate("2", "1");
    form->Edit1->SetFocus();  // selects the whole text
    ASSERT_EQ(Box(*form->Edit1)->selectedText(), "2");
    EXPECT_EQ(CopyResult(), "P(x<X)=0.393469");
    EXPECT_EQ(Focused(), "Edit1");
    EXPECT_EQ(Box(*form->Edit1)->selectedText(), "2");
    EXPECT_FALSE(Widget(*form->Label5)->hasFocus());
}

TEST_F(ResultCopy, NoOtherLabelOffersAMenu) {
    Calculate("2", "1");
    for (const TLabel* label :
         {form->Label1, form->Label2, form->Label3, form->Label4, form->Label6}) {
        EXPECT_EQ(RightClick(*label), nullptr) << label->Name();
        EXPECT_EQ(Focused(), "Button2") << label->Name();
    }
}

}  // namespace
