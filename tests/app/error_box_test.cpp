// The error box: the period rule, and the box an exception is shown in.

#include <gtest/gtest.h>

#include <new>
#include <vector>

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

// How the box fails, box by box: shown (IDOK), not made (the system's box
// answers 0), or failed outright (a presenter throws: no memory for it).
enum class Outcome { kShown, kNotMade, kThrown };

struct Fallback {
    const char* what;
    Outcome owned;
    Outcome ownerless;
    std::vector<bool> owners;  // of the boxes asked for: whether each had one
    const char* line;          // what stderr says
};

void PrintTo(const Fallback& fallback, std::ostream* os) { *os << fallback.what; }

class ErrorBoxFallback : public testing::TestWithParam<Fallback> {};

TEST_P(ErrorBoxFallback, ShowsTheTextSomewhereAndNeverThrows) {
    std::vector<bool> owners;
    const MessageBoxPresenter previous =
        InstallMessageBoxPresenter([&owners](const MessageBoxRequest& request) {
            owners.push_back(request.owner != nullptr);
            switch (request.owner ? GetParam().owned : GetParam().ownerless) {
                case Outcome::kShown: return IDOK;
                case Outcome::kNotMade: return 0;
                case Outcome::kThrown: throw std::bad_alloc();
            }
            return IDOK;
        });
    int window = 0;  // an owner: the presenter sees only whether there is one
    testing::internal::CaptureStderr();
    ShowErrorBox(reinterpret_cast<HWND>(&window), "Kalmur", "first line\r\nsecond line.");
    const std::string line = testing::internal::GetCapturedStderr();
    InstallMessageBoxPresenter(previous);
    EXPECT_EQ(owners, GetParam().owners);
    EXPECT_EQ(line, GetParam().line);
}

const Fallback kFallbacks[] = {
    {"owned box shown", Outcome::kShown, Outcome::kShown, {true}, ""},
    {"owned box not made", Outcome::kNotMade, Outcome::kShown, {true, false}, ""},
    {"owned box failed", Outcome::kThrown, Outcome::kShown, {true, false}, ""},
    {"no box made",
     Outcome::kNotMade,
     Outcome::kNotMade,
     {true, false},
     "Kalmur: first line  second line.\n"},
    {"every box failed",
     Outcome::kThrown,
     Outcome::kThrown,
     {true, false},
     "Kalmur: first line  second line.\n"},
};

INSTANTIATE_TEST_SUITE_P(ErrorBox, ErrorBoxFallback, testing::ValuesIn(kFallbacks));

}  // namespace
