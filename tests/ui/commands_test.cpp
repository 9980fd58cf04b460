// The two commands: "EXCUTE" turns the two entries into the result line in
// Label5, and a fault is reported in the error box while Label5 keeps its
// text; "EXIT" closes the window.

#include <optional>

#include "platform/floating_point_environment.h"
#include "platform/module_file.h"
#include "support/main_window.h"

namespace {

struct Calculation {
    const char* lambda;
    const char* x;
    const char* result;   // Label5 afterwards; null: it keeps what it showed
    const char* box;      // the text of the box shown first, or null
    const char* caption;  // that box's caption: "title" or "program"
};

void PrintTo(const Calculation& c, std::ostream* os) {
    *os << '"' << c.lambda << "\", \"" << c.x << '"';
}

// Label5 shows this before each case, so a kept caption can be seen.
constexpr const char* kEarlierResult = "P(x<X)=0.393469\n";

class Excute : public MainWindow, public testing::WithParamInterface<Calculation> {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        Type(*form->Edit1, "2");
        Type(*form->Edit2, "1");
        Click(*form->Button2);
        ASSERT_EQ(form->Label5->Caption(), kEarlierResult);
    }
};

TEST_P(Excute, ShowsTheResultLineOrReportsTheFault) {
    const Calculation& c = GetParam();
    Type(*form->Edit1, c.lambda);
    Type(*form->Edit2, c.x);
    Click(*form->Button2);

    EXPECT_EQ(form->Label5->Caption(), c.result ? c.result : kEarlierResult);
    if (c.box) {
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        const MessageBoxRequest& box = boxes.Boxes()[0];
        EXPECT_EQ(box.text, c.box);
        const std::string program(FileNameWithoutDirectory(GetModuleFileNameA()));
        EXPECT_EQ(box.caption, std::string(c.caption) == "title" ? Application->Title() : program);
        EXPECT_EQ(box.flags & (MB_ICONERROR | 0xF), MB_ICONERROR | MB_OK);
    } else {
        EXPECT_TRUE(boxes.Boxes().empty());
    }
    // The entries keep what was typed, and the next calculation starts afresh.
    EXPECT_EQ(form->Edit1->Text(), c.lambda);
    EXPECT_EQ(form->Edit2->Text(), c.x);
    EXPECT_TRUE(FloatingPointEnvironmentIsLoaded());
}

constexpr Calculation kCalculations[] = {
    {"1", "1", "P(x<X)=0.632121\n", nullptr, nullptr},
    {"2", "3", "P(x<X)=0.776870\n", nullptr, nullptr},
    {"", "", "P(x<X)=0.000000\n", nullptr, nullptr},
    {"10", "-5", "P(x<X)=0.000000\n", nullptr, nullptr},
    {"0", "1", nullptr, "0 による浮動小数点数除算.", "title"},
    {"", "1", nullptr, "0 による浮動小数点数除算.", "title"},
    {"1", "+NAN", nullptr, "不正な浮動小数点数演算命令.", "title"},
    {"+INF", "+INF", nullptr, "不正な浮動小数点数演算命令.", "title"},
    // The exponential overflows: the notice, then the line for minus infinity.
    {"-1", "800", "P(x<X)=-INF\n", "exp: OVERFLOW error", "program"},
};

INSTANTIATE_TEST_SUITE_P(MainWindow, Excute, testing::ValuesIn(kCalculations));

TEST_F(MainWindow, TheSameFaultTwiceShowsTwoEqualBoxesAndTheWindowGoesOn) {
    Type(*form->Edit2, "1");
    Click(*form->Button2);
    Click(*form->Button2);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, boxes.Boxes()[1].text);
    EXPECT_EQ(boxes.Boxes()[0].caption, boxes.Boxes()[1].caption);
    EXPECT_EQ(form->Label5->Caption(), "");
    Type(*form->Edit1, "2");
    Click(*form->Button2);
    EXPECT_EQ(form->Label5->Caption(), "P(x<X)=0.393469\n");
}

TEST_F(MainWindow, ErrorBoxIsOwnedByTheMainWindow) {
    Click(*form->Button2);  // both empty: no fault
    Type(*form->Edit2, "1");
    Click(*form->Button2);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].owner, form->Handle());
}

TEST_F(MainWindow, ExitClosesTheWindowWhateverTheEntriesHold) {
    Type(*form->Edit1, "0");
    Type(*form->Edit2, "1");
    Click(*form->Button1);
    EXPECT_FALSE(form->Visible());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(MainWindow, Label6StaysEmptyWhateverIsComputed) {
    Type(*form->Edit1, "2");
    Type(*form->Edit2, "1");
    Click(*form->Button2);
    EXPECT_EQ(form->Label6->Caption(), "");
}

}  // namespace
