// The error box: the period rule, and the box an exception is shown in.

#include <gtest/gtest.h>

#include "app/error_box.h"
#include "platform/widgets/application.h"
#include "support/recording_presenter.h"

namespace {

struct Period {
    const char* message;
    const char* shown;
};

void PrintTo(const Period& period, std::ostream* os) { *os << '"' << period.message << '"'; }

class PeriodRule : public testing::TestWithParam<Period> {};

TEST_P(PeriodRule, EndsTheTextWithAPeriodUnlessItEndsInOneAlready) {
    EXPECT_EQ(WithPeriod(GetParam().message), GetParam().shown);
}

constexpr Period kPeriods[] = {
    {"done.", "done."},
    {"ends in a blank ", "ends in a blank "},
    {"f(x)", "f(x)"},
    {"wow!", "wow!"},
    {"two lines\r\n", "two lines\r\n"},
    {"a/b", "a/b."},  // "/" comes after "."
    {"letter", "letter."},
    {"code 5", "code 5."},
    {"0 による浮動小数点数除算", "0 による浮動小数点数除算."},
    {"λ", "λ."},
    {"", ""},
};

INSTANTIATE_TEST_SUITE_P(ErrorBox, PeriodRule, testing::ValuesIn(kPeriods));

TEST(ErrorBox, ShowsTheMessageUnderTheApplicationTitleWithStopIconAndOk) {
    RecordingPresenter boxes;
    ShowException(EZeroDivide("0 による浮動小数点数除算"));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Kalmur");
    EXPECT_EQ(boxes.Boxes()[0].text, "0 による浮動小数点数除算.");
    EXPECT_EQ(boxes.Boxes()[0].flags, MB_OK | MB_ICONERROR);
}

}  // namespace
