#include "model/ErrorReport.h"
#include "platform/widgets/Application.h"

#include "common/ModalWatchdog.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// Qt's printer plugin loads the print system's libraries at run time. Their
// thread-local blocks, as this toolchain's leak checker records them through
// its hook on their look-up, are ranges that it then crashes on at exit,
// after every test has passed. The leak check runs without that hook.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

// Every test program runs with the program's headless application object, so
// that pictures, fonts, windows and errors that no handler catches work the
// same in model and window tests. The window tests that need a real window
// system (its selection, its screen) are run again on one that names it. A
// modal box that no test answers ends the program with its text instead of
// holding it up.
int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv, ShowUncaughtError);
    const TModalWatchdog watchdog;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
