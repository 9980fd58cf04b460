// The math-error handler and its notice.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "calc/exponential/math_error.h"
#include "platform/message_box.h"
#include "support/program_file.h"
#include "support/recording_presenter.h"

namespace kalmur {
namespace {

// Passes hand-built errors to HandleMathError while a RecordingPresenter, created before the call,
// holds the message boxes to inspect. Overflow must return the proposed infinity and record one
// box; underflow must return zero and record none.
TEST(MathError, OverflowShowsTheNoticeAndKeepsTheProposedResult) {
    RecordingPresenter boxes;
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(HandleMathError({MathErrorKind::kOverflow, "exp", 800.0, inf}), inf);
    // ASSERT ends the test on a wrong count, so Boxes()[0] below is not read from an empty list.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const MessageBoxRequest& notice = boxes.Boxes()[0];
    EXPECT_EQ(notice.text, "exp: OVERFLOW error");
    EXPECT_EQ(notice.caption,
              "calc_tests" + std::string(kExecutableSuffix));  // this program's file name
    EXPECT_EQ(notice.owner, nullptr);
    EXPECT_EQ(notice.flags, MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
    // The same flags as a number, 0x10 + 0x2000 + 0x10000, which also pins the values of the
    // constants.
    EXPECT_EQ(notice.flags, 0x12010u);
}

TEST(MathError, UnderflowIsSilentAndGivesZero) {
    RecordingPresenter boxes;
    EXPECT_EQ(HandleMathError({MathErrorKind::kUnderflow, "exp", -800.0, 0.0}), 0.0);
    EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
}  // namespace kalmur
