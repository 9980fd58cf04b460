// The application object's end: the main window's reference, `Application`
// and the program's exception dispatch (which shows its boxes through the
// application) are reset together, so a fault after the end reaches none
// of them. The program ends so whenever the application object goes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/exception_dispatch.h"
#include "platform/exceptions.h"
#include "platform/widgets/application.h"
#include "platform/widgets/window_procedure.h"
#include "ui/Unit1.h"

namespace {

TEST(ApplicationEnd, LeavesNothingBehindThatAFaultCouldReach) {
#ifndef _WIN32
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
#endif
    auto application = std::make_unique<TApplication>("Kalmur", "MAINICON");
    InstallExceptionDispatch(DispatchException);
    application->CreateForm(Form1);
    ASSERT_NE(Form1, nullptr);

    application.reset();
    EXPECT_EQ(Application, nullptr);
    EXPECT_EQ(Form1, nullptr);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(CallEventHandler([] { throw EZeroDivide("0 による浮動小数点数除算"); }));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "unhandled exception: 0 による浮動小数点数除算\n");
}

}  // namespace
