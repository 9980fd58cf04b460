/*
 * Checks both ways a message box can go: to a presenter, which records it, or, off Windows with
 * none installed, to standard error.
 */
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include "support/recording_presenter.h"

namespace {

TEST(MessageBox, GoesToTheInstalledPresenter) {
    // Constructing the recorder is all the setup there is, so it must come before the call.
    RecordingPresenter boxes;
    EXPECT_EQ(MessageBoxA(nullptr, "text", "caption", MB_ICONERROR), IDOK);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "text");
    EXPECT_EQ(boxes.Boxes()[0].caption, "caption");
    EXPECT_EQ(boxes.Boxes()[0].flags, MB_ICONERROR);
}

// On Windows the default is the real MessageBoxW: the window suites see it.
#ifndef _WIN32
TEST(MessageBox, WithoutPresenterWritesOneLineToStandardErrorAndAnswersOk) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "node's file system here cannot dup() stderr, which the capture needs";
#endif
    testing::internal::CaptureStderr();
    // The carriage return and the line feed each become a space, hence the two spaces expected
    // below.
    const int answer = MessageBoxA(nullptr, "first\r\nsecond", "Kalmur", MB_ICONERROR);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Kalmur: first  second\n");
    EXPECT_EQ(answer, IDOK);
}
#endif

}  // namespace
