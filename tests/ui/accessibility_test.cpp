// What assistive technology and input methods learn of the window: names
// and roles, the result line as it changes, and the hint toward Latin
// digits that leaves what may be typed as it is.

#include <QAccessible>
#include <QInputMethodEvent>

#include "calc/calculation.h"
#include "support/main_window.h"
#include "support/qt/widgets.h"

namespace {

QString Name(const TControl& control) {
    return QAccessible::queryAccessibleInterface(Widget(control))->text(QAccessible::Name);
}

QAccessible::Role Role(const TControl& control) {
    return QAccessible::queryAccessibleInterface(Widget(control))->role();
}

TEST_F(MainWindow, EachEntryBoxIsNamedByItsCaption) {
    EXPECT_EQ(Name(*form->Edit1), QString::fromUtf8("λ="));
    EXPECT_EQ(Name(*form->Edit2), "X=");
    EXPECT_EQ(Role(*form->Edit1), QAccessible::EditableText);
    EXPECT_EQ(Role(*form->Edit2), QAccessible::EditableText);
}

TEST_F(MainWindow, ButtonsAndWindowAreNamedByTheirCaptions) {
    EXPECT_EQ(Name(*form->Button2), "EXCUTE");
    EXPECT_EQ(Name(*form->Button1), "EXIT");
    EXPECT_EQ(Role(*form->Button2), QAccessible::Button);
    EXPECT_EQ(Name(*form), "KALMUR");
}

TEST_F(MainWindow, ResultLineIsTheResultLabelsNameOnceShown) {
    EXPECT_EQ(Role(*form->Label5), QAccessible::StaticText);
    Type(*form->Edit1, "2");
    Type(*form->Edit2, "1");
    Click(*form->Button2);
    EXPECT_EQ(Name(*form->Label5), "P(x<X)=0.393469\n");
}

TEST_F(MainWindow, EntryBoxesHintTowardLatinDigitsAndRestrictNothing) {
    for (TEdit* edit : {form->Edit1, form->Edit2}) {
        const QLineEdit& box = *Box(*edit);
        EXPECT_TRUE(box.inputMethodHints() & Qt::ImhPreferNumbers) << edit->Name();
        EXPECT_TRUE(box.inputMethodHints() & Qt::ImhPreferLatin) << edit->Name();
        EXPECT_EQ(box.validator(), nullptr) << edit->Name();
        EXPECT_EQ(box.inputMask(), "") << edit->Name();
    }
    // A full-width digit from an input method is taken as it comes, and
    // converted as before.
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("２"));
    QApplication::sendEvent(Box(*form->Edit1), &commit);
    EXPECT_EQ(form->Edit1->Text(), "２");
    EXPECT_EQ(ParseReal(form->Edit1->Text()), 0.0);
}

}  // namespace
