// The main of every in-process window test on Windows: the application
// object with the program's exception dispatch, as the program starts them.

#include <gtest/gtest.h>

#include "app/exception_dispatch.h"
#include "platform/widgets/application.h"
#include "platform/widgets/window_procedure.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    TApplication application("Kalmur", "MAINICON");
    InstallExceptionDispatch(DispatchException);
    return RUN_ALL_TESTS();
}
