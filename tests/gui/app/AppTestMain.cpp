// Starts an Xvfb server of its own, runs the suite on Qt's xcb platform against
// it and stops it. Without Xvfb the suite runs offscreen and the tests that
// need the X server skip.
#include "AppTestSupport.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>

#include <clocale>

bool g_bHaveX = false;

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QProcess xvfb;
    if (!QStandardPaths::findExecutable("Xvfb").isEmpty()) {
        xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-br",
                            "-noreset"});
        if (xvfb.waitForStarted(30000)) {
            QByteArray display;
            for (int i = 0; i < 300 && !display.contains('\n'); ++i) {
                xvfb.waitForReadyRead(100);
                display += xvfb.readAllStandardOutput();
            }
            if (display.contains('\n')) {
                qputenv("DISPLAY", ":" + display.trimmed());
                qputenv("QT_QPA_PLATFORM", "xcb");
                g_bHaveX = true;
            }
        }
    }
    if (!g_bHaveX)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int nResult = 0;
    {
        QApplication application(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        nResult = RUN_ALL_TESTS();
    }
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        if (!xvfb.waitForFinished(10000))
            xvfb.kill();
    }
    return nResult;
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libxcb\nleak:libX11\nleak:libQt5XcbQpa\nleak:libdbus\nleak:libglib\n"
           "leak:libgio\nleak:libsecret\nleak:libgobject\n";
}
