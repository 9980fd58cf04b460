// The show command from the start-up record, and how the main window first
// opens with it.

#include <gtest/gtest.h>

#include <QTest>

#include "app/show_command.h"
#include "platform/widgets/application.h"
#include "ui/Unit1.h"

namespace {

TEST(ShowCommand, LinuxPassesNoneSoTheDefaultCounts) {
    EXPECT_EQ(ShowCommandFrom(GetStartupInfoA()), SW_SHOWDEFAULT);
}

TEST(ShowCommand, IsTheRecordsOnlyWhenItsFlagSaysSo) {
    // The same SW_SHOWMAXIMIZED is given with and without the flag: with it the value is returned,
    // without it the default.
    EXPECT_EQ(ShowCommandFrom({STARTF_USESHOWWINDOW, SW_SHOWMAXIMIZED}), SW_SHOWMAXIMIZED);
    EXPECT_EQ(ShowCommandFrom({STARTF_USESHOWWINDOW, SW_SHOWMINNOACTIVE}), SW_SHOWMINNOACTIVE);
    EXPECT_EQ(ShowCommandFrom({0, SW_SHOWMAXIMIZED}), SW_SHOWDEFAULT);
}

// SW_SHOWMINIMIZED, which the program does not name.
constexpr std::uint16_t kShowMinimized = 2;

struct Opening {
    STARTUPINFOA startup;
    TWindowState state;
};

void PrintTo(const Opening& opening, std::ostream* os) {
    *os << "show command " << opening.startup.wShowWindow;
}

// Form1 is a global that each row fills anew, so the form is deleted after every row and the next
// one starts without it.
class MainWindowOpening : public testing::TestWithParam<Opening> {
protected:
    void TearDown() override {
        delete Form1;
        Form1 = nullptr;
    }
};

TEST_P(MainWindowOpening, FollowsTheShowCommand) {
    Application->CreateForm(Form1);
    ShowMainForm(*Form1, ShowCommandFrom(GetParam().startup));
    // Lets pending window events be handled before the state is read.
    QTest::qWait(0);
    EXPECT_TRUE(Form1->Visible());
    EXPECT_EQ(Form1->WindowState(), GetParam().state);
    // The designed place and size hold only for a normal window, so the other states are not
    // measured.
    if (GetParam().state == TWindowState::wsNormal) {
        EXPECT_EQ(Form1->Left(), 470);
        EXPECT_EQ(Form1->Top(), 226);
        EXPECT_EQ(Form1->Width(), 357);
        EXPECT_EQ(Form1->Height(), 252);
    }
}

// Only SW_SHOWMINNOACTIVE opens the window minimised; the plain minimise command, 2, opens it
// normally. The empty record has no flag set and so falls back to SW_SHOWDEFAULT.
const Opening kOpenings[] = {
    {{STARTF_USESHOWWINDOW, SW_SHOWMAXIMIZED}, TWindowState::wsMaximized},
    {{STARTF_USESHOWWINDOW, SW_SHOWMINNOACTIVE}, TWindowState::wsMinimized},
    {{STARTF_USESHOWWINDOW, kShowMinimized}, TWindowState::wsNormal},
    {{STARTF_USESHOWWINDOW, SW_SHOWDEFAULT}, TWindowState::wsNormal},
    {{}, TWindowState::wsNormal},
};

INSTANTIATE_TEST_SUITE_P(ShowCommand, MainWindowOpening, testing::ValuesIn(kOpenings));

}  // namespace
