// The main of every in-process GUI test: the application object on Qt's
// offscreen platform (real fonts, no display), with the program's
// exception dispatch, as the program starts them.

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/exception_dispatch.h"
#include "platform/widgets/application.h"
#include "platform/widgets/window_procedure.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no toolkit.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
#ifdef KALMUR_TEST_LANGUAGE
    setenv("LC_ALL", KALMUR_TEST_LANGUAGE, 1);
    setenv("LANGUAGE", KALMUR_TEST_LANGUAGE, 1);
#endif
    TApplication application("Kalmur", "MAINICON");
    InstallExceptionDispatch(DispatchException);
    return RUN_ALL_TESTS();
}
