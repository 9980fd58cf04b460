// The entry function: a start that fails is reported in one error box and
// ends with status 1; closing the main window ends the loop with status 0.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cfenv>
#include <stdexcept>

#include "app/win_main.h"
#include "platform/floating_point_environment.h"
#include "platform/widgets/published.h"
#include "support/recording_presenter.h"
#include "ui/Unit1.h"

namespace {

// Main windows whose construction fails in the ways a start can fail.
class TCutShortForm : public TForm {
public:
    // The definition text stops after one property, without the closing [end], so reading it
    // throws while the form is still being constructed.
    explicit TCutShortForm(TComponent* owner) : TForm(owner) {
        ReadFormDefinition(*this, "TFORM1", "[Form1: TCutShortForm]\n  Left: 470\n",
                           {"TCutShortForm", {}, {}});
    }
};

class TAbortingForm : public TForm {
public:
    explicit TAbortingForm(TComponent* owner) : TForm(owner) { throw EAbort("stopped"); }
};

// std::runtime_error stands for exceptions from outside the program's own classes; the test below
// expects its message to be left out of the box.
class TStrangeFailureForm : public TForm {
public:
    explicit TStrangeFailureForm(TComponent* owner) : TForm(owner) {
        throw std::runtime_error("not one of ours");
    }
};

// Looks at visibility and not at mere existence, so a top-level widget that was made but never
// shown does not count.
bool AnyWindowShown() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) return true;
    }
    return false;
}

// Runs a start whose main form throws in its constructor, then checks that neither the caller's
// pointer nor the application keeps a form and that exactly one error box appeared.
template <class Form>
void ExpectFailedStart(const char* shownText) {
    // Stands before RunApplication so that the boxes shown during the start are recorded.
    RecordingPresenter boxes;
    Form* form = nullptr;
    EXPECT_EQ(RunApplication(form, SW_SHOWDEFAULT), EXIT_FAILURE);
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_FALSE(AnyWindowShown());
    // An ASSERT, because the lines after it index the first box and must not run when there is
    // none.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, Application->Title());
    EXPECT_EQ(boxes.Boxes()[0].text, shownText);
    EXPECT_EQ(boxes.Boxes()[0].flags, MB_OK | MB_ICONERROR);
}

TEST(EntryFunction, BrokenFormDefinitionIsAFailedStart) {
    ExpectFailedStart<TCutShortForm>(
        "TFORM1: the definition ends before [end], so it is cut short.");
}

// The exception's message is "stopped"; the box adds the period.
TEST(EntryFunction, EvenAnAbortEndsTheStartWithABox) {
    ExpectFailedStart<TAbortingForm>("stopped.");
}

TEST(EntryFunction, AFailureOfAnotherKindShowsABoxWithoutText) {
    ExpectFailedStart<TStrangeFailureForm>("");
}

struct Closing {
    const char* how;
    void (*close)();
};

void PrintTo(const Closing& closing, std::ostream* os) { *os << closing.how; }

class NormalEnd : public testing::TestWithParam<Closing> {
protected:
    // Form1 outlives WinMain, and the test still reads its visibility afterwards. Deleting and
    // clearing it here lets the next closing start without a form.
    void TearDown() override {
        delete Form1;
        Form1 = nullptr;
    }
};

TEST_P(NormalEnd, ClosingTheMainWindowEndsTheProgramWithStatus0) {
    RecordingPresenter boxes;
    bool environmentLoaded = false;
    std::fesetround(FE_UPWARD);  // making the windows loads it again
    // The callback waits for the event loop, so the form exists by the time it is closed. It
    // captures locals by reference, which holds because WinMain returns only after the loop has
    // ended.
    QTimer::singleShot(0, [&] {
        environmentLoaded = FloatingPointEnvironmentIsLoaded();
        GetParam().close();
    });
    EXPECT_EQ(WinMain(SW_SHOWDEFAULT), EXIT_SUCCESS);
    EXPECT_TRUE(environmentLoaded);
    EXPECT_FALSE(Form1->Visible());
    EXPECT_TRUE(boxes.Boxes().empty());
}

// One row goes through the button's click handler, the other closes the form directly; both must
// end the loop with the same status.
const Closing kClosings[] = {
    {"EXIT", [] { Form1->Button1->Click(); }},
    {"title bar", [] { Form1->Close(); }},
};

// Test names allow no blanks, so "title bar" cannot serve as one. Index 0 becomes "Exit" and any
// other "TitleBar", so a third row would need a name of its own, as duplicates are refused.
INSTANTIATE_TEST_SUITE_P(EntryFunction, NormalEnd, testing::ValuesIn(kClosings),
                         [](const auto& info) { return info.index == 0 ? "Exit" : "TitleBar"; });

}  // namespace
