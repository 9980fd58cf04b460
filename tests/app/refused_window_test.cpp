// A start where the window system refuses the main window (this program is
// linked with tests/support/*/refused_window.cpp): one error box says so,
// the start ends with status 1, and a second failure on the way, asking
// for the refused window again to own the box, is no crash.

#include <gtest/gtest.h>

#include <string>

#include "app/win_main.h"
#include "support/recording_presenter.h"
#include "ui/Unit1.h"

namespace {

// What the box says, as far as the system's own text is the same everywhere.
#ifdef _WIN32
constexpr const char* kRefusal = "システムエラー。コード：1816.";
#else
constexpr const char* kRefusal = "OS 機能呼び出しの失敗.";
#endif

// A main window that makes its window only when it becomes the main
// window, not in its constructor as TForm1 does: the handle is asked for
// again while the box is being shown.
class TPlainForm : public TForm {
public:
    using TForm::TForm;
};

// Made forms must outlive the application's reset of their reference.
TPlainForm* plainForm = nullptr;

template <class Form>
void ExpectRefusedStart(Form*& form) {
    RecordingPresenter boxes;
    EXPECT_EQ(RunApplication(form, SW_SHOWDEFAULT), EXIT_FAILURE);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const MessageBoxRequest& box = boxes.Boxes()[0];
    EXPECT_EQ(box.text.rfind(kRefusal, 0), 0u) << box.text;
    EXPECT_EQ(box.caption, Application->Title());
    EXPECT_EQ(box.flags, MB_OK | MB_ICONERROR);
    delete form;
    EXPECT_EQ(form, nullptr);
}

TEST(RefusedMainWindow, TheCalculatorsStartFailsInOneBox) { ExpectRefusedStart(Form1); }

TEST(RefusedMainWindow, AskingForItAgainToOwnTheBoxIsNoCrash) { ExpectRefusedStart(plainForm); }

}  // namespace
