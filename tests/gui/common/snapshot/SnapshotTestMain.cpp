// Runs the suite on Qt's offscreen platform: the dialogs need no window system.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // Kept to the end of the process: the platform plug-in outlives the tests.
    static QApplication* application = new QApplication(argc, argv);
    Q_UNUSED(application);
    return RUN_ALL_TESTS();
}

// Fontconfig keeps its caches for the life of the process.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
