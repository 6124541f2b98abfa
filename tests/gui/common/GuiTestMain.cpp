// Runs the suite inside a QApplication on the offscreen platform, unless a
// platform was chosen (the X server checks run under Xvfb with xcb).
#include "GuiTestSupport.h"

#include <QApplication>

#include <clocale>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // Kept to the end of the process: the platform plug-in outlives the tests.
    static QApplication* application = new QApplication(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    Q_UNUSED(application);
    return RUN_ALL_TESTS();
}

// Fontconfig and the web engine (in the suites that load it) keep their caches for
// the life of the process.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libQt5WebKit\n";
}
