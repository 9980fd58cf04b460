// Focus and keyboard: the tab order, the arrows, Enter and Escape, and when
// an entry box selects its whole text.

#include <QKeyEvent>

#include "support/main_window.h"
#include "support/qt/widgets.h"

namespace {

TEST_F(MainWindow, FocusIsInTheLambdaBoxWhenTheWindowFirstShows) { EXPECT_EQ(Focused(), "Edit1"); }

struct Move {
    const char* from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* to;
};

// std::hex stays in force on the stream, so the modifiers come out in hexadecimal as well, like
// the values in Qt's headers.
void PrintTo(const Move& move, std::ostream* os) {
    *os << move.from << " key " << std::hex << move.key << " mod " << move.modifiers;
}

// MainWindow is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class FocusMove : public MainWindow, public testing::WithParamInterface<Move> {};

TEST_P(FocusMove, GoesAlongTheTabOrder) {
    const Move& move = GetParam();
    auto* from = dynamic_cast<TWinControl*>(form->FindComponent(move.from));
    from->SetFocus();
    // Several rows expect the focus to stay put, and those would prove nothing if it had not
    // reached the starting control first.
    ASSERT_EQ(Focused(), move.from);
    QTest::keyClick(Widget(*from), move.key, move.modifiers);
    EXPECT_EQ(Focused(), move.to);
}

// Qt reports Shift+Tab as Key_Backtab with the Shift modifier, hence the pair in the backward
// rows.
constexpr Move kMoves[] = {
    // Tab order Edit1, Edit2, Button2, Button1, wrapping both ways.
    {"Edit1", Qt::Key_Tab, Qt::NoModifier, "Edit2"},
    {"Edit2", Qt::Key_Tab, Qt::NoModifier, "Button2"},
    {"Button2", Qt::Key_Tab, Qt::NoModifier, "Button1"},
    {"Button1", Qt::Key_Tab, Qt::NoModifier, "Edit1"},
    {"Edit1", Qt::Key_Backtab, Qt::ShiftModifier, "Button1"},
    {"Button1", Qt::Key_Backtab, Qt::ShiftModifier, "Button2"},
    {"Edit2", Qt::Key_Backtab, Qt::ShiftModifier, "Edit1"},
    // A button uses no arrow: Right and Down go on, Left and Up go back.
    {"Button2", Qt::Key_Right, Qt::NoModifier, "Button1"},
    {"Button2", Qt::Key_Down, Qt::NoModifier, "Button1"},
    {"Button2", Qt::Key_Left, Qt::NoModifier, "Edit2"},
    {"Button2", Qt::Key_Up, Qt::NoModifier, "Edit2"},
    {"Button1", Qt::Key_Right, Qt::NoModifier, "Edit1"},
    // An entry box uses every arrow itself.
    {"Edit1", Qt::Key_Right, Qt::NoModifier, "Edit1"},
    {"Edit1", Qt::Key_Left, Qt::NoModifier, "Edit1"},
    {"Edit2", Qt::Key_Up, Qt::NoModifier, "Edit2"},
    {"Edit2", Qt::Key_Down, Qt::NoModifier, "Edit2"},
    // Enter and Escape move nothing.
    {"Edit1", Qt::Key_Return, Qt::NoModifier, "Edit1"},
    {"Edit2", Qt::Key_Escape, Qt::NoModifier, "Edit2"},
};

INSTANTIATE_TEST_SUITE_P(MainWindow, FocusMove, testing::ValuesIn(kMoves));

struct Press {
    const char* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool clicksExcute;
};

void PrintTo(const Press& press, std::ostream* os) {
    *os << press.focus << " key " << std::hex << press.key << " mod " << press.modifiers;
}

class KeyPress : public MainWindow, public testing::WithParamInterface<Press> {};

TEST_P(KeyPress, ClicksOnlyAFocusedButtonOnAPlainEnter) {
    const Press& press = GetParam();
    int clicks = 0;
    // Takes the place of the form's own handler, so a click is counted and nothing is calculated.
    // The counter is a local captured by reference: the button must not be clicked once this body
    // has returned.
    form->Button2->SetOnClick([&](TObject*) { ++clicks; });
    auto* focus = dynamic_cast<TWinControl*>(form->FindComponent(press.focus));
    focus->SetFocus();
    QTest::keyClick(Widget(*focus), press.key, press.modifiers);
    EXPECT_EQ(clicks, press.clicksExcute ? 1 : 0);
    // The Button1 row rests on this line: a click there closes the window and would not show in
    // the count, which watches Button2 alone.
    EXPECT_TRUE(form->Visible());
}

// Key_Return is the main Enter key and Key_Enter the one on the keypad, which arrives with
// KeypadModifier; that modifier still counts as plain, while Shift, Control and Alt do not.
constexpr Press kPresses[] = {
    {"Button2", Qt::Key_Return, Qt::NoModifier, true},
    {"Button2", Qt::Key_Enter, Qt::KeypadModifier, true},
    {"Button2", Qt::Key_Space, Qt::NoModifier, true},
    {"Button2", Qt::Key_Return, Qt::ShiftModifier, false},
    {"Button2", Qt::Key_Return, Qt::ControlModifier, false},
    {"Button2", Qt::Key_Return, Qt::AltModifier, false},
    {"Button2", Qt::Key_Escape, Qt::NoModifier, false},
    {"Edit1", Qt::Key_Return, Qt::NoModifier, false},
    {"Edit2", Qt::Key_Enter, Qt::KeypadModifier, false},
    {"Edit1", Qt::Key_Escape, Qt::NoModifier, false},
    {"Button1", Qt::Key_Escape, Qt::NoModifier, false},
};

INSTANTIATE_TEST_SUITE_P(MainWindow, KeyPress, testing::ValuesIn(kPresses));

TEST_F(MainWindow, EnterOnExitClosesTheWindow) {
    form->Button1->SetFocus();
    QTest::keyClick(Widget(*form->Button1), Qt::Key_Return);
    EXPECT_FALSE(form->Visible());
}

// Whether an entry box's whole text is selected after it gains the focus.
class Selection : public MainWindow {
protected:
    // The boxes need text: in a focused empty box the selection and the text are both empty, and
    // WholeTextSelected would be true with nothing selected.
    void SetUp() override {
        MainWindow::SetUp();
        Type(*form->Edit1, "12.5");
        Type(*form->Edit2, "3");
    }
    static bool WholeTextSelected(const TEdit& edit) {
        return Box(edit)->hasFocus() && Box(edit)->selectedText() == Box(edit)->text();
    }
};

TEST_F(Selection, TabSelectsTheWholeText) {
    QTest::keyClick(Widget(*form->Edit1), Qt::Key_Tab);
    EXPECT_TRUE(WholeTextSelected(*form->Edit2));
}

TEST_F(Selection, AnArrowFromAButtonSelectsTheWholeText) {
    form->Button2->SetFocus();
    QTest::keyClick(Widget(*form->Button2), Qt::Key_Left);
    EXPECT_TRUE(WholeTextSelected(*form->Edit2));
}

TEST_F(Selection, ActivatingTheWindowAgainSelectsTheWholeText) {
    // Clears any selection left over, so one found at the end can come only from the window being
    // activated again.
    Box(*form->Edit1)->deselect();
    QWidget other;
    other.show();
    other.activateWindow();
    // Activation is asynchronous. Unless the other window is seen to be active first, the main
    // window may not have lost it at all, and no new activation would follow.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Widget(*form)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Widget(*form)));
    EXPECT_TRUE(WholeTextSelected(*form->Edit1));
}

TEST_F(Selection, ALeftClickSelectsNothing) {
    Click(*form->Edit2);
    EXPECT_TRUE(Box(*form->Edit2)->hasFocus());
    // The box holds "3", so an empty result here means nothing was selected, not that there was
    // nothing to select.
    EXPECT_EQ(Box(*form->Edit2)->selectedText(), "");
}

}  // namespace
